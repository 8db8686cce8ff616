#pragma once
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

// A control that fires onClick when the pointer goes down and comes back up over it. While pressed
// (and the pointer still over it) its target graphic is tinted and the button shrinks a little;
// when not interactable it is tinted grey and ignores the pointer.
class Button final : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // null: the graphic on the same object
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.84f, 0.84f, 0.84f, 1.0f};
    glm::vec4 disabledColor{0.72f, 0.72f, 0.72f, 0.6f};
    float pressedScale = 0.94f;
    UiEvent<> onClick;

    bool isPressed() const { return pressed_; }
    Graphic* target() const;
    // The multiplier of the target's colour in the current state.
    glm::vec4 stateTint() const;
    float stateScale() const { return pressed_ && interactable ? pressedScale : 1.0f; }

private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace engine

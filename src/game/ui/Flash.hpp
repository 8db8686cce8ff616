#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace huck {

// A full-screen flash: each time its object is shown the image takes the start colour, waits
// `flashPause`, fades to the finish colour over `flashTimer` and hides its object again. Nothing
// else hides it; hiding it stops the fade.
class Flash final : public engine::Component {
public:
    engine::Ref<engine::Image> flash;  // the full-screen image
    float flashTimer = 0.3f;           // fade, seconds of game time
    float flashPause = 0.0f;           // before the fade, seconds of game time
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 finishColor{1.0f, 1.0f, 1.0f, 0.0f};

    void OnEnable() override;
    // Replays the fade from the start colour (the object is already shown).
    void Replay();

private:
    engine::Routine FlashCoroutine();
    engine::RoutineHandle flashRoutine;
};

}  // namespace huck

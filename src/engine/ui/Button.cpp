/*
 * Picks the graphic a button tints and the tint for its state, with disabled taking precedence
 * over pressed.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

glm::vec4 Button::stateTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine

/*
 * Wraps the engine's UI factory with the game's look, so that screens are put together from
 * ready-styled pieces. Placed pieces take an anchor, a position and a size, while Group and Cover
 * stretch over their parent. Box and Cover let taps through unless the caller turns raycastTarget
 * on, whereas Card blocks them. The helpers return references, so a caller can restyle a piece
 * after it is made.
 */
#include "game/uikit/UiKit.hpp"

#include <cassert>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace huck {
namespace {

// The pivot of the placed elements: a position names the element's centre, not a corner. At a
// bottom anchor, a 140 high button at y 520 therefore reaches from 450 to 590.
constexpr glm::vec2 CENTRE{0.5f, 0.5f};

}  // namespace

// An element without a picture that fills its parent, used to show or hide several children as
// one.
engine::RectTransform& UiKit::Group(engine::Scene& scene, const std::string& name,
                                    engine::Transform& parent) {
    engine::RectTransform& rt = engine::UiFactory::CreateElement(scene, name, parent);
    rt.Stretch();
    return rt;
}

engine::RectTransform& UiKit::Element(engine::Scene& scene, const std::string& name,
                                      engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                      glm::vec2 size) {
    engine::RectTransform& rt = engine::UiFactory::CreateElement(scene, name, parent);
    rt.Place(anchor, position, size, CENTRE);
    return rt;
}

// Raycasts are switched off so that decoration does not swallow taps meant for what lies beneath;
// a box that must catch taps needs raycastTarget set back to true afterwards.
engine::Image& UiKit::Box(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                          const glm::vec4& color, engine::SpriteShape shape, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size) {
    engine::Image& image = engine::UiFactory::CreateImage(scene, name, parent, color, shape);
    image.rectTransform()->Place(anchor, position, size, CENTRE);
    image.raycastTarget = false;
    return image;
}

engine::Image& UiKit::Cover(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                            const glm::vec4& color) {
    engine::Image& image = engine::UiFactory::CreateImage(scene, name, parent, color);
    image.rectTransform()->Stretch();
    image.raycastTarget = false;
    return image;
}

// The text may shrink to half its size to fit the given box, and the shadow grows with the font:
// size 110 gives a minimum of 55, a shadow 7.7 down and a softness of 5.5. The shadow follows the
// size passed in, not the fitted one.
engine::Text& UiKit::Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           const std::string& text, float fontSize, const glm::vec4& color, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
    engine::Text& label = engine::UiFactory::CreateText(scene, name, parent, text, fontSize, color);
    label.rectTransform()->Place(anchor, position, size, CENTRE);
    label.bestFit = true;
    label.minFontSize = fontSize * 0.5f;
    label.shadowColor = TEXT_SHADOW;
    label.shadowOffset = {0.0f, -fontSize * 0.07f};
    label.shadowSoftness = fontSize * 0.05f;
    return label;
}

// Makes a button with a vertical gradient from bottom to top colour. An empty onClick adds no
// listener, which suits screens that hand the button out to be bound later.
engine::Button& UiKit::PillButton(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                  const std::string& label, const glm::vec4& bottom, const glm::vec4& top,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                  std::function<void()> onClick, float fontSize) {
    engine::Button& button = engine::UiFactory::CreateButton(scene, name, parent, label, bottom, fontSize);
    // Dereferenced without a test, so this relies on the factory putting the Image on the button's
    // own object.
    engine::Image& image = *button.GetComponent<engine::Image>();
    image.rectTransform()->Place(anchor, position, size, CENTRE);
    // Half the height rounds the ends fully: a 140 high button gets a radius of 70.
    image.cornerRadius = size.y * 0.5f;
    image.useGradient = true;
    image.gradientTopColor = top;
    image.shadowColor = SHADOW;
    image.shadowOffset = {0.0f, -12.0f};
    image.shadowSoftness = 18.0f;
    image.outlineColor = {1.0f, 1.0f, 1.0f, 0.35f};
    image.outlineWidth = 4.0f;
    // The caption is looked up by the child name "Label"; if the name does not match, the button
    // still works but its text keeps the factory's style.
    if (engine::Transform* child = button.transform().Find("Label")) {
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->bestFit = true;
            text->minFontSize = fontSize * 0.5f;
            text->rectTransform()->Stretch(24.0f);
            text->shadowColor = TEXT_SHADOW;
            text->shadowOffset = {0.0f, -4.0f};
            text->shadowSoftness = 3.0f;
        }
    }
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

engine::Image& UiKit::Card(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::Image& card =
        Box(scene, name, parent, WHITE, engine::SpriteShape::RoundedRect, anchor, position, size);
    card.cornerRadius = 64.0f;
    card.useGradient = true;
    // Replaces the WHITE passed to Box: with the gradient on, this is the lower colour, a faint
    // blue under the white top.
    card.color = {0.93f, 0.95f, 1.0f, 1.0f};
    card.gradientTopColor = WHITE;
    card.shadowColor = {0.0f, 0.02f, 0.1f, 0.4f};
    card.shadowOffset = {0.0f, -18.0f};
    card.shadowSoftness = 40.0f;
    card.raycastTarget = true;  // a tap on the card does not fall through to what lies behind
    return card;
}

// Adds a new Animator on every call, so call it once per object. The controller name must exist in
// the library: a debug build stops at the assert, while a build with NDEBUG goes on with no
// controller set.
engine::Animator& UiKit::Animate(engine::GameObject& object, const engine::AnimationLibrary& library,
                                 const std::string& controller) {
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = library.FindController(controller);
    assert(animator.controller && "the screens' animation content names every controller the screens use");
    return animator;
}

}  // namespace huck

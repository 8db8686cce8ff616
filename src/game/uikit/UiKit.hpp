#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/Font.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {
class Animator;
class AnimationLibrary;
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace huck {

// The game's look for its screens, in code: the palette and the handful of widgets every panel is
// made of (groups, boxes, labels, pill buttons, cards), placed on the portrait reference canvas.
class UiKit {
public:
    static constexpr glm::vec4 NAVY{0.07f, 0.11f, 0.26f, 1.0f};
    static constexpr glm::vec4 DIM{0.05f, 0.08f, 0.2f, 0.62f};
    static constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 INK{0.12f, 0.15f, 0.3f, 1.0f};
    static constexpr glm::vec4 SOFT_INK{0.12f, 0.15f, 0.3f, 0.55f};
    static constexpr glm::vec4 YELLOW{1.0f, 0.84f, 0.16f, 1.0f};
    static constexpr glm::vec4 ORANGE{1.0f, 0.48f, 0.3f, 1.0f};
    static constexpr glm::vec4 ORANGE_TOP{1.0f, 0.66f, 0.36f, 1.0f};
    static constexpr glm::vec4 GREEN{0.2f, 0.74f, 0.42f, 1.0f};
    static constexpr glm::vec4 GREEN_TOP{0.42f, 0.88f, 0.52f, 1.0f};
    static constexpr glm::vec4 BLUE{0.2f, 0.55f, 1.0f, 1.0f};
    static constexpr glm::vec4 BLUE_TOP{0.38f, 0.72f, 1.0f, 1.0f};
    static constexpr glm::vec4 RED{0.93f, 0.27f, 0.33f, 1.0f};
    static constexpr glm::vec4 RED_TOP{1.0f, 0.46f, 0.46f, 1.0f};
    static constexpr glm::vec4 SHADOW{0.02f, 0.04f, 0.14f, 0.35f};
    static constexpr glm::vec4 TEXT_SHADOW{0.03f, 0.06f, 0.2f, 0.45f};

    // An empty element: stretched over its parent, or anchored at `anchor` with its own size.
    static engine::RectTransform& Group(engine::Scene& scene, const std::string& name,
                                        engine::Transform& parent);
    static engine::RectTransform& Element(engine::Scene& scene, const std::string& name,
                                          engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                          glm::vec2 size);
    static engine::Image& Box(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                              const glm::vec4& color, engine::SpriteShape shape, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size);
    // A full-screen image.
    static engine::Image& Cover(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                const glm::vec4& color);
    // Bold text with a soft drop shadow.
    static engine::Text& Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               const std::string& text, float fontSize, const glm::vec4& color,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // A rounded pill with a gradient, a shadow and a bold label; presses tint and shrink it.
    static engine::Button& PillButton(engine::Scene& scene, const std::string& name,
                                      engine::Transform& parent, const std::string& label,
                                      const glm::vec4& bottom, const glm::vec4& top, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, std::function<void()> onClick,
                                      float fontSize = 64.0f);
    // A white card with rounded corners and a shadow.
    static engine::Image& Card(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // An animator playing a controller of the screens' animation content.
    static engine::Animator& Animate(engine::GameObject& object, const engine::AnimationLibrary& library,
                                     const std::string& controller);
};

}  // namespace huck

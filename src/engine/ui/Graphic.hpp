#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

class RectTransform;

// Where a graphic paints: its own space (canvas units, origin at the pivot) maps to pixels.
struct UiPaint {
    std::vector<SpriteQuad>& out;
    glm::mat3 toPixels{1.0f};
    glm::vec4 tint{1.0f};  // press and disabled tints of a button
    double realTime = 0.0;

    glm::vec3 ToPixels(const glm::vec2& local) const {
        return {glm::vec2(toPixels * glm::vec3(local, 1.0f)), 0.0f};
    }
};

// Base of the visible UI elements. Needs a RectTransform on its object (added at creation if
// missing). Hidden with its object's active flag; `raycastTarget` makes it catch the pointer.
class Graphic : public Component, public Tintable {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    glm::vec4 GetTint() const override { return color; }
    void SetTint(const glm::vec4& c) override { color = c; }

    RectTransform* rectTransform() const;
    void Awake() override;
    virtual void Paint(UiPaint& paint) const = 0;
};

}  // namespace engine

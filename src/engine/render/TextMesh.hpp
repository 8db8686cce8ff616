#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextQuads.hpp"

namespace engine {

// Text in the 3D scene at its object's placement, turned to face the camera (or lying in the
// object's own x-y plane), hidden behind nearer geometry.
class TextMesh final : public Renderer, public Tintable {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 1.0f;  // em height in world units, times the object's scale
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    bool faceCamera = true;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // fraction of the font size

    glm::vec4 GetTint() const override { return color; }
    void SetTint(const glm::vec4& c) override { color = c; }

    void Collect(RenderContext& context) const override;
};

}  // namespace engine

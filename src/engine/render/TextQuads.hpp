#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Font.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

// How laid-out text is painted: fill, optional outline and optional drop shadow, all in the
// layout's units.
struct TextStyle {
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f};
    float shadowSoftness = 0.0f;
};

// Appends the glyph quads of a layout, a layout point (x, y) landing at origin + x * axisX + y * axisY.
// Shadow quads come first, then outline, then fill.
void AppendTextQuads(const TextLayout& layout, const TextStyle& style, const glm::vec3& origin,
                     const glm::vec3& axisX, const glm::vec3& axisY, std::vector<SpriteQuad>& out);

}  // namespace engine

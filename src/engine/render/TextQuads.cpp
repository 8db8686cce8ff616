/*
 * Turns a laid-out text into glyph quads on the plane spanned by two axes. The whole text is
 * emitted once per visible layer, shadow first, then outline, then fill, so that later quads cover
 * earlier ones across neighbouring glyphs too.
 */
#include "engine/render/TextQuads.hpp"

#include <algorithm>

namespace engine {

void AppendTextQuads(const TextLayout& layout, const TextStyle& style, const glm::vec3& origin,
                     const glm::vec3& axisX, const glm::vec3& axisY, std::vector<SpriteQuad>& out) {
    // The distance field reaches SDF_PADDING atlas pixels past the outline; stay inside it.
    const float reach = layout.unitsPerAtlasPixel * static_cast<float>(Font::SDF_PADDING) * 0.8f;
    auto emit = [&](glm::vec2 offset, const glm::vec4& color, float grow, float softness) {
        if (color.a <= 0.0f) return;
        for (const GlyphQuad& g : layout.quads) {
            SpriteQuad q;
            const glm::vec2 lo = g.min + offset;
            const glm::vec2 hi = g.max + offset;
            q.corners[0] = origin + axisX * lo.x + axisY * lo.y;
            q.corners[1] = origin + axisX * hi.x + axisY * lo.y;
            q.corners[2] = origin + axisX * hi.x + axisY * hi.y;
            q.corners[3] = origin + axisX * lo.x + axisY * hi.y;
            for (glm::vec4& c : q.colors) c = color;
            // Atlas rows run top-down: the bottom-left corner samples the glyph's last row.
            q.uvMin = {g.uvMin.x, g.uvMax.y};
            // The v range runs downwards here, so uvMin.y normally exceeds uvMax.y.
            q.uvMax = {g.uvMax.x, g.uvMin.y};
            // Measured in layout units, without the length of the axes, like grow and softness.
            q.size = hi - lo;
            q.shape = SpriteShape::Glyph;
            q.param = layout.unitsPerAtlasPixel;
            q.grow = grow;
            q.softness = softness;
            out.push_back(q);
        }
    };
    // With a reach of 0.4, an outline of 0.5 is cut to 0.4 and a shadow softness of 0.3 to 0.2.
    const float outline = std::clamp(style.outlineWidth, 0.0f, reach);
    if (style.shadowColor.a > 0.0f) {
        const float soft = std::clamp(style.shadowSoftness, 0.0f, reach * 0.5f);
        // The shadow grows by the outline width, so it matches the outlined silhouette.
        emit(style.shadowOffset, style.shadowColor, outline, soft);
    }
    if (outline > 0.0f) emit({0.0f, 0.0f}, style.outlineColor, outline, 0.0f);
    emit({0.0f, 0.0f}, style.color, 0.0f, 0.0f);
}

}  // namespace engine

#include "engine/render/SpriteLayers.hpp"

#include <algorithm>

namespace engine {
namespace {

// Where `uv` falls across the quad, 0..1 from its bottom-left corner to its top-right.
glm::vec2 Across(const SpriteQuad& q, glm::vec2 uv) {
    const glm::vec2 span = q.uvMax - q.uvMin;
    return {span.x != 0.0f ? (uv.x - q.uvMin.x) / span.x : 0.0f,
            span.y != 0.0f ? (uv.y - q.uvMin.y) / span.y : 0.0f};
}

// The quad as one layer of the layered look: no outline or shadow of its own.
void DropLayers(SpriteQuad& q) {
    q.outlineColor = q.shadowColor = glm::vec4(0.0f);
    q.outlineWidth = q.shadowSoftness = 0.0f;
    q.shadowOffset = glm::vec2(0.0f);
}

// The shape's own coordinates (0..1) of a quad whose corners lie on the shape.
bool OnShape(const SpriteQuad& q) { return q.uvMin == glm::vec2(0.0f) && q.uvMax == glm::vec2(1.0f); }

}  // namespace

glm::vec3 SpritePositionAt(const SpriteQuad& q, glm::vec2 uv) {
    const glm::vec2 t = Across(q, uv);
    return q.corners[0] + (q.corners[1] - q.corners[0]) * t.x + (q.corners[3] - q.corners[0]) * t.y;
}

glm::vec4 SpriteColorAt(const SpriteQuad& q, glm::vec2 uv) {
    const glm::vec2 t = Across(q, uv);
    const glm::vec4 bottom = q.colors[0] + (q.colors[1] - q.colors[0]) * t.x;
    const glm::vec4 top = q.colors[3] + (q.colors[2] - q.colors[3]) * t.x;
    return bottom + (top - bottom) * t.y;
}

SpriteQuad SpriteReaching(const SpriteQuad& q, glm::vec2 uvMin, glm::vec2 uvMax) {
    SpriteQuad r = q;
    const glm::vec2 at[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int c = 0; c < 4; ++c) {
        r.corners[c] = SpritePositionAt(q, at[c]);
        r.colors[c] = SpriteColorAt(q, at[c]);
    }
    r.uvMin = uvMin;
    r.uvMax = uvMax;
    return r;
}

bool LayersDrawInOne(const SpriteQuad& q) {
    const bool basic = q.shape == SpriteShape::Rect || q.shape == SpriteShape::RoundedRect ||
                       q.shape == SpriteShape::Circle || q.shape == SpriteShape::Ring;
    return basic && q.fill != FillMethod::Radial360 && !q.additive;
}

void AppendSpriteWithLayers(const SpriteQuad& q, float unitsPerPixel, std::vector<SpriteQuad>& out) {
    if (!q.HasLayers()) {
        out.push_back(q);
        return;
    }
    if (!LayersDrawInOne(q) || !OnShape(q) || q.size.x <= 0.0f || q.size.y <= 0.0f) {
        AppendSpriteLayers(q, out);
        return;
    }
    // A layer fades out within its softness (or under a pixel when sharp) past its edge; two pixels
    // of room are plenty.
    const float px = std::max(unitsPerPixel, 0.0f) * 2.0f;
    glm::vec2 lo(0.0f), hi(0.0f);  // how far the quad reaches past the shape on each side, shape units
    if (q.outlineWidth > 0.0f && q.outlineColor.a > 0.0f) {
        const float pad = q.outlineWidth + std::max(1.0f, px);
        lo = glm::min(lo, glm::vec2(-pad));
        hi = glm::max(hi, glm::vec2(pad));
    }
    if (q.shadowColor.a > 0.0f) {
        const float pad = std::max(q.outlineWidth, 0.0f) + std::max(q.shadowSoftness, 0.0f) + px;
        lo = glm::min(lo, q.shadowOffset - pad);
        hi = glm::max(hi, q.shadowOffset + pad);
    }
    out.push_back(SpriteReaching(q, lo / q.size, glm::vec2(1.0f) + hi / q.size));
}

void AppendSpriteLayers(const SpriteQuad& q, std::vector<SpriteQuad>& out) {
    auto layer = [&](glm::vec2 offset, float pad, float grow, float softness, const glm::vec4& color) {
        // Padding grows the quad, not the shape: the coordinates reach past 0..1 by as much.
        const glm::vec2 shift = offset / q.size;
        const glm::vec2 reach = glm::vec2(pad) / q.size;
        SpriteQuad l = SpriteReaching(q, -reach + shift, glm::vec2(1.0f) + reach + shift);
        l.uvMin = -reach;
        l.uvMax = glm::vec2(1.0f) + reach;
        for (glm::vec4& c : l.colors) c = color;
        l.grow = grow;
        l.softness = softness;
        DropLayers(l);
        out.push_back(l);
    };
    const SpriteQuad shape = SpriteReaching(q, {0.0f, 0.0f}, {1.0f, 1.0f});
    const float outline = std::max(q.outlineWidth, 0.0f);
    if (q.shadowColor.a > 0.0f)
        layer(q.shadowOffset, outline + q.shadowSoftness * 2.0f, outline, q.shadowSoftness, q.shadowColor);
    if (q.outlineWidth > 0.0f && q.outlineColor.a > 0.0f)
        layer({0.0f, 0.0f}, outline + 1.0f, outline, 0.0f, q.outlineColor);
    bool fillShows = false;
    for (const glm::vec4& c : shape.colors) fillShows = fillShows || c.a > 0.0f;
    if (!fillShows) return;
    SpriteQuad fill = shape;
    DropLayers(fill);
    out.push_back(fill);
}

}  // namespace engine

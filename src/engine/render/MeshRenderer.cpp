#include "engine/render/MeshRenderer.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine {

void MeshRenderer::Collect(RenderContext& context) const {
    std::shared_ptr<const Mesh> m = mesh();
    if (!m) return;
    MeshDraw draw;
    draw.mesh = m;
    draw.model = transform().localToWorldMatrix();
    draw.color = drawnColor();
    if (sharedMaterial) {
        draw.texture = sharedMaterial->mainTexture();
        draw.uvScaleOffset = sharedMaterial->uvScaleOffset();
        draw.blend = sharedMaterial->blend;
        draw.unlit = sharedMaterial->unlit;
    }
    if (draw.blend == BlendMode::Opaque && draw.color.a < 0.999f) draw.blend = BlendMode::Alpha;
    if (draw.blend != BlendMode::Opaque) draw.sortDepth = context.ViewDepth(glm::vec3(draw.model[3]));
    if (draw.color.a <= 0.0f) return;
    context.frame.meshes.push_back(draw);

    if (!castShadow) return;
    // Footprint of the mesh's bounds as placed: the box's eight corners through the model matrix.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? m->boundsMax().x : m->boundsMin().x,
                               (i & 2) ? m->boundsMax().y : m->boundsMin().y,
                               (i & 4) ? m->boundsMax().z : m->boundsMin().z);
        const glm::vec3 w = glm::vec3(draw.model * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    const RenderSettings& s = context.settings;
    const float height = std::max(0.0f, lo.y - s.shadowPlaneY);
    const float fade = s.shadowFadeHeight > 0.0f ? 1.0f - height / s.shadowFadeHeight : 1.0f;
    if (fade <= 0.0f) return;
    const float radius = shadowRadius > 0.0f
                             ? shadowRadius
                             : 0.55f * std::max(hi.x - lo.x, hi.z - lo.z) * (1.0f + 0.15f * height);
    const glm::vec2 c((lo.x + hi.x) * 0.5f, (lo.z + hi.z) * 0.5f);
    const float y = s.shadowPlaneY + 0.01f;
    SpriteQuad q;
    q.corners[0] = {c.x - radius, y, c.y - radius};
    q.corners[1] = {c.x + radius, y, c.y - radius};
    q.corners[2] = {c.x + radius, y, c.y + radius};
    q.corners[3] = {c.x - radius, y, c.y + radius};
    for (glm::vec4& col : q.colors)
        col = {0.05f, 0.08f, 0.12f, s.shadowStrength * fade * std::min(1.0f, draw.color.a)};
    q.size = glm::vec2(radius * 2.0f);
    q.shape = SpriteShape::Circle;
    // The blur ends at the radius: a dark core fading out to the rim.
    q.softness = radius * 0.4f;
    q.grow = -q.softness;
    context.frame.shadows.push_back(q);
}

}  // namespace engine

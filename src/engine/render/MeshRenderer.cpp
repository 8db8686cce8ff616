/*
 * Turns one renderer into at most one mesh draw and one blob shadow for the frame being gathered.
 * Collect places the mesh's bounds, queues the shadow, tests the mesh against the view, then picks
 * a mesh and copies the material's look into the draw. Shadow and mesh have separate view tests,
 * since an object just out of sight can still have its blob in the picture. The renderer itself is
 * only read; the results go into the context's frame.
 */
#include "engine/render/MeshRenderer.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine {
namespace {

bool IsRound(PrimitiveType type) {
    return type != PrimitiveType::Box && type != PrimitiveType::Plane && type != PrimitiveType::Quad;
}

void AddBlobShadow(RenderContext& context, const Mesh& m, const glm::mat4& model, float shadowRadius,
                   float alpha) {
    // Footprint of the mesh's bounds as placed: the box's eight corners through the model matrix.
    glm::vec3 lo(1e30f), hi(-1e30f);
    // Bits 0, 1 and 2 of i choose max or min on x, y and z: i = 5 is the corner at max x, min y,
    // max z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? m.boundsMax().x : m.boundsMin().x,
                               (i & 2) ? m.boundsMax().y : m.boundsMin().y,
                               (i & 4) ? m.boundsMax().z : m.boundsMin().z);
        const glm::vec3 w = glm::vec3(model * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    const RenderSettings& s = context.settings;
    // Measured from the lowest corner and held at 0 for a mesh that dips below the plane. With a
    // fade height of 4, a mesh 1 above the plane keeps 0.75 of its shadow and one at 4 or more
    // casts none; a fade height of 0 turns fading off.
    const float height = std::max(0.0f, lo.y - s.shadowPlaneY);
    const float fade = s.shadowFadeHeight > 0.0f ? 1.0f - height / s.shadowFadeHeight : 1.0f;
    if (fade <= 0.0f) return;
    const float radius = shadowRadius > 0.0f
                             ? shadowRadius
                             : 0.55f * std::max(hi.x - lo.x, hi.z - lo.z) * (1.0f + 0.15f * height);
    const glm::vec2 c((lo.x + hi.x) * 0.5f, (lo.z + hi.z) * 0.5f);
    const float y = s.shadowPlaneY + 0.01f;
    // The factor is just over the square root of 2, so the sphere reaches the corners of the
    // square quad.
    if (!context.SphereVisible({c.x, y, c.y}, radius * 1.4143f)) return;
    SpriteQuad q;
    q.corners[0] = {c.x - radius, y, c.y - radius};
    q.corners[1] = {c.x + radius, y, c.y - radius};
    q.corners[2] = {c.x + radius, y, c.y + radius};
    q.corners[3] = {c.x - radius, y, c.y + radius};
    for (glm::vec4& col : q.colors) col = {0.05f, 0.08f, 0.12f, s.shadowStrength * fade * std::min(1.0f, alpha)};
    q.size = glm::vec2(radius * 2.0f);
    q.shape = SpriteShape::Circle;
    // The blur ends at the radius: a dark core fading out to the rim.
    q.softness = radius * 0.4f;
    q.grow = -q.softness;
    context.frame.shadows.push_back(q);
}

}  // namespace

void MeshRenderer::Collect(RenderContext& context) const {
    if (batch_) return;  // drawn by its batch
    const glm::vec4 drawn = drawnColor();
    if (drawn.a <= 0.0f) return;
    // Bounds come from the finest mesh whatever detail is drawn, so culling does not shift as the
    // detail changes.
    const Mesh* bounds = customMesh     ? customMesh.get()
                         : detailMeshes ? detailMeshes->back().get()
                                        : Mesh::Primitive(primitive).get();
    if (!bounds) return;
    const glm::mat4 model = transform().localToWorldMatrix();
    const glm::vec3 ax(model[0]), ay(model[1]), az(model[2]);
    const float sx = glm::length(ax), sy = glm::length(ay), sz = glm::length(az);
    const glm::vec3 localCenter = (bounds->boundsMin() + bounds->boundsMax()) * 0.5f;
    const glm::vec3 center(model * glm::vec4(localCenter, 1.0f));
    const glm::vec3 half = (bounds->boundsMax() - bounds->boundsMin()) * 0.5f;
    const float radius = glm::length(half * glm::vec3(sx, sy, sz));

    if (castShadow) AddBlobShadow(context, *bounds, model, shadowRadius, drawn.a);
    if (!context.SphereVisible(center, radius)) return;

    MeshDraw draw;
    if (customMesh) {
        draw.mesh = customMesh;
    } else if (detailMeshes) {
        const float across = std::max(half.x * sx, half.z * sz);
        draw.mesh = (*detailMeshes)[static_cast<std::size_t>(
            Mesh::DetailForPixelRadius(context.PixelRadius(center, across)))];
        if (!draw.mesh) return;
    } else if (IsRound(primitive)) {
        // The round outline lies across the primitive's y axis (a sphere is round every way).
        const float across = 0.5f * (primitive == PrimitiveType::Sphere ? std::max({sx, sy, sz}) : std::max(sx, sz));
        // Round primitives are 1 across, hence the half above: a sphere scaled by 3 is measured as
        // a radius of 1.5 units.
        draw.mesh = Mesh::Primitive(primitive, Mesh::DetailForPixelRadius(context.PixelRadius(center, across)));
    } else {
        draw.mesh = Mesh::Primitive(primitive);
    }
    draw.model = model;
    draw.color = drawn;
    if (sharedMaterial) {
        draw.texture = sharedMaterial->mainTexture();
        draw.uvScaleOffset = sharedMaterial->uvScaleOffset();
        draw.blend = sharedMaterial->blend;
        draw.unlit = sharedMaterial->unlit;
    }
    // A see-through colour needs blending even under an opaque material. This comes before the
    // next test, so such a draw gets its sort depth too.
    if (draw.blend == BlendMode::Opaque && draw.color.a < 0.999f) draw.blend = BlendMode::Alpha;
    if (draw.blend != BlendMode::Opaque) draw.sortDepth = context.ViewDepth(center);
    context.frame.meshes.push_back(std::move(draw));
}

}  // namespace engine

/*
 * Keeps a list of points and turns them into one ribbon strip per Collect call. Lengths are
 * measured after the points are in world space, so an object's scale affects tiling but not the
 * widths. The finished strip is appended to the context's frame.
 */
#include "engine/render/LineRenderer.hpp"

#include <cassert>

#include "engine/core/Transform.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/RibbonBuilder.hpp"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    const glm::vec3 fill = positions_.empty() ? glm::vec3(0.0f) : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("render", "LineRenderer::SetPosition: index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // The caller must pass a valid index; SetPosition instead logs a warning and ignores a bad
    // one.
    assert(index >= 0 && index < positionCount() && "LineRenderer::GetPosition index out of range");
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::Collect(RenderContext& context) const {
    if (positions_.size() < 2) return;
    std::vector<glm::vec3> world = positions_;
    if (!useWorldSpace) {
        const glm::mat4 m = transform().localToWorldMatrix();
        for (glm::vec3& p : world) p = glm::vec3(m * glm::vec4(p, 1.0f));
    }
    // Repeating the first point makes the closing segment count toward the total length.
    if (loop) world.push_back(world.front());
    float total = 0.0f;
    for (std::size_t i = 1; i < world.size(); ++i) total += glm::distance(world[i - 1], world[i]);
    std::vector<RibbonPoint> points;
    points.reserve(world.size());
    float along = 0.0f;
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += glm::distance(world[i - 1], world[i]);
        // Points at x = 0, 1 and 4 give t = 0, 0.25 and 1, and Tile u = 0, 1 and 4. If all points
        // coincide, t stays 0 instead of dividing by zero.
        const float t = total > 0.0f ? along / total : 0.0f;
        const float u = textureMode == TextureMode::Tile ? along : t;
        points.push_back(
            {world[i], startWidth + (endWidth - startWidth) * t, glm::mix(startColor, endColor, t), u});
    }
    StripDraw strip;
    AppendRibbon(points, context.cameraPosition, strip.vertices);
    if (sharedMaterial) {
        strip.texture = sharedMaterial->mainTexture();
        strip.uvScaleOffset = sharedMaterial->uvScaleOffset();
        strip.tint = sharedMaterial->color * sharedMaterial->GetColor("_TintColor");
        // Only Additive is kept; every other mode, Opaque included, becomes Alpha.
        strip.blend = sharedMaterial->blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    }
    context.frame.strips.push_back(std::move(strip));
}

}  // namespace engine

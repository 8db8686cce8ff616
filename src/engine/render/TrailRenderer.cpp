/*
 * Records where an object has been and turns that history into one strip draw. LateUpdate drops
 * expired points from the front of points_ and adds new ones at the back; Collect only reads them,
 * walking from the back so the ribbon runs newest to oldest.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/render/RibbonBuilder.hpp"

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Time().time;
    while (!points_.empty() && now - points_.front().time > static_cast<double>(time)) points_.pop_front();
    // Expiry comes before this test, so a trail that stops emitting still fades out.
    if (!emitting) return;
    const glm::vec3 p = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance) {
        points_.push_back({p, now});
    }
}

void TrailRenderer::Collect(RenderContext& context) const {
    // The age below is divided by time.
    if (time <= 0.0f) return;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points_.size() + 1);
    const double now = context.time;
    // The head follows the object between recorded points.
    if (emitting) ribbon.push_back({transform().position(), startWidth, startColor, 0.0f});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // With time 0.5, a point 0.2 seconds old gets t = 0.4: by default width 0.18 and alpha
        // 0.6.
        const float t =
            std::clamp(static_cast<float>((now - it->time) / static_cast<double>(time)), 0.0f, 1.0f);
        if (t >= 1.0f) continue;
        // A point just recorded coincides with the head and would add a zero-length segment.
        if (!ribbon.empty() && glm::distance(ribbon.back().position, it->position) < 1e-5f) continue;
        ribbon.push_back(
            {it->position, startWidth + (endWidth - startWidth) * t, glm::mix(startColor, endColor, t), t});
    }
    if (ribbon.size() < 2) return;
    StripDraw strip;
    AppendRibbon(ribbon, context.cameraPosition, strip.vertices);
    if (sharedMaterial) {
        strip.texture = sharedMaterial->mainTexture();
        strip.uvScaleOffset = sharedMaterial->uvScaleOffset();
        strip.tint = sharedMaterial->color * sharedMaterial->GetColor("_TintColor");
        strip.blend = sharedMaterial->blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    }
    context.frame.strips.push_back(std::move(strip));
}

}  // namespace engine

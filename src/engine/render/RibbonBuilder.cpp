#include "engine/render/RibbonBuilder.hpp"

namespace engine {

void AppendRibbon(const std::vector<RibbonPoint>& points, const glm::vec3& cameraPosition,
                  std::vector<StripVertex>& out) {
    const std::size_t n = points.size();
    if (n < 2) return;
    glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& p = points[i].position;
        const glm::vec3 a = points[i == 0 ? 0 : i - 1].position;
        const glm::vec3 b = points[i + 1 < n ? i + 1 : n - 1].position;
        glm::vec3 side = glm::cross(b - a, cameraPosition - p);
        const float len = glm::length(side);
        // Points on top of each other, or a line pointing at the camera: keep the previous spread.
        side = len > 1e-8f ? side / len : lastSide;
        lastSide = side;
        const glm::vec3 half = side * (points[i].width * 0.5f);
        out.push_back({p - half, {points[i].u, 0.0f}, points[i].color});
        out.push_back({p + half, {points[i].u, 1.0f}, points[i].color});
    }
}

}  // namespace engine

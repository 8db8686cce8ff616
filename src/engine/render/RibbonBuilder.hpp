#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderFrame.hpp"

namespace engine {

// Expands a polyline into a camera-facing triangle strip: at each point the ribbon spreads across
// the line, perpendicular to both the line and the direction to the camera.
struct RibbonPoint {
    glm::vec3 position;
    float width;
    glm::vec4 color;
    float u;  // texture coordinate along the ribbon
};

void AppendRibbon(const std::vector<RibbonPoint>& points, const glm::vec3& cameraPosition,
                  std::vector<StripVertex>& out);

}  // namespace engine

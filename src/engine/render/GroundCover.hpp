#pragma once
#include <glm/glm.hpp>

namespace engine {

// A rectangle of the horizontal plane at height `y`, x from min.x to max.x and z from min.y to max.y,
// that the scene covers whole with opaque ground. The sky goes on behind everything that is drawn, so
// no pixel of it survives where this ground is in view: the renderer leaves out the screen rows the
// ground covers from side to side, which would otherwise each be rasterized and depth-tested for
// nothing.
struct GroundCover {
    bool enabled = false;
    float y = 0.0f;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// The rows of the screen the ground covers from its left edge to its right, in normalized device
// y (-1 at the bottom, 1 at the top): [low, high], empty (low > high) when no row is covered whole.
struct CoveredRows {
    float low = 1.0f;
    float high = -1.0f;
    bool Empty() const { return low > high; }
};

// The ground's image through `viewProj` (clipped to the view, near and far planes included) and the
// rows it spans from side to side. The image is convex, so a row is covered whole when its two ends
// on the screen's sides both are.
CoveredRows RowsCoveredByGround(const GroundCover& ground, const glm::mat4& viewProj);

}  // namespace engine

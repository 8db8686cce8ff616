#include "engine/render/GroundCover.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A convex polygon in clip space; the ground's quad clipped by six planes has at most ten corners.
struct Polygon {
    std::array<glm::vec4, 12> p{};
    int n = 0;
};

// Keeps the part of `in` where dot(plane, point) >= 0.
Polygon Clip(const Polygon& in, const glm::vec4& plane) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const glm::vec4& a = in.p[static_cast<std::size_t>(i)];
        const glm::vec4& b = in.p[static_cast<std::size_t>((i + 1) % in.n)];
        const float da = glm::dot(plane, a), db = glm::dot(plane, b);
        if (da >= 0.0f) out.p[static_cast<std::size_t>(out.n++)] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out.p[static_cast<std::size_t>(out.n++)] = a + (b - a) * (da / (da - db));
    }
    return out;
}

}  // namespace

CoveredRows RowsCoveredByGround(const GroundCover& ground, const glm::mat4& viewProj) {
    CoveredRows rows;
    if (!ground.enabled || !(ground.max.x > ground.min.x) || !(ground.max.y > ground.min.y)) return rows;
    Polygon poly;
    poly.n = 4;
    poly.p[0] = viewProj * glm::vec4(ground.min.x, ground.y, ground.min.y, 1.0f);
    poly.p[1] = viewProj * glm::vec4(ground.max.x, ground.y, ground.min.y, 1.0f);
    poly.p[2] = viewProj * glm::vec4(ground.max.x, ground.y, ground.max.y, 1.0f);
    poly.p[3] = viewProj * glm::vec4(ground.min.x, ground.y, ground.max.y, 1.0f);
    // -w <= x, y, z <= w: the planes (1,0,0,1), (-1,0,0,1) and so on.
    for (int axis = 0; axis < 3 && poly.n > 0; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            glm::vec4 plane(0.0f, 0.0f, 0.0f, 1.0f);
            plane[axis] = side;
            poly = Clip(poly, plane);
            if (poly.n == 0) break;
        }
    }
    if (poly.n < 3) return rows;
    std::array<glm::vec2, 12> ndc{};
    for (int i = 0; i < poly.n; ++i) {
        const glm::vec4& c = poly.p[static_cast<std::size_t>(i)];
        if (c.w <= 0.0f) return rows;
        ndc[static_cast<std::size_t>(i)] = glm::vec2(c) / c.w;
    }
    // The span of the image's edge points on each side of the screen (its corners there are points of
    // the clipped polygon, up to rounding: a little slack on x).
    constexpr float SLACK = 1e-4f;
    auto span = [&](float x, float& lo, float& hi) {
        lo = 2.0f;
        hi = -2.0f;
        for (int i = 0; i < poly.n; ++i) {
            const glm::vec2 a = ndc[static_cast<std::size_t>(i)], b = ndc[static_cast<std::size_t>((i + 1) % poly.n)];
            if (std::abs(a.x - x) <= SLACK) {
                lo = std::min(lo, a.y);
                hi = std::max(hi, a.y);
            }
            if ((a.x - x) * (b.x - x) < 0.0f) {
                const float y = a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
    };
    float leftLo = 0, leftHi = 0, rightLo = 0, rightHi = 0;
    span(-1.0f, leftLo, leftHi);
    span(1.0f, rightLo, rightHi);
    rows.low = std::max(leftLo, rightLo);
    rows.high = std::min(leftHi, rightHi);
    return rows;
}

}  // namespace engine

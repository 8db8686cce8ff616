/*
 * Softens a drag by a direct formula and inverts it by searching the same smoothstep, so a change
 * to one method must be matched in the other.
 */
#include "game/core/DragCurve.hpp"

#include <algorithm>
#include <cmath>

namespace huck {

namespace {

float SmoothStep01(float t) { return t * t * (3.0f - 2.0f * t); }

constexpr float MAX_SHARE_OF_LIMIT = 0.999f;  // the softened drag only approaches the limit
constexpr int BISECTION_STEPS = 40;

}  // namespace

float DragCurve::Soften(float dx, float limit, float modifier) {
    const float t = std::clamp(limit / (limit + std::abs(dx) * modifier), 0.0f, 1.0f);
    return limit * (1.0f - SmoothStep01(t));
}

float DragCurve::Invert(float softened, float limit, float modifier) {
    // Both are divisors below, so zero or less gives no drag.
    if (limit <= 0.0f || modifier <= 0.0f) return 0.0f;
    const float s = std::clamp(std::abs(softened), 0.0f, limit * MAX_SHARE_OF_LIMIT);
    // smoothstep(t) = 1 - s / limit, rising in t on [0, 1]: bisect for t.
    const float target = 1.0f - s / limit;
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < BISECTION_STEPS; ++i) {
        const float mid = 0.5f * (lo + hi);
        (SmoothStep01(mid) < target ? lo : hi) = mid;
    }
    const float t = std::max(0.5f * (lo + hi), 1e-6f);
    // Solves Soften's t for the drag: limit 10, modifier 1 and softened 5 give t = 0.5 and a drag
    // of 10.
    return (limit / t - limit) / modifier;
}

}  // namespace huck

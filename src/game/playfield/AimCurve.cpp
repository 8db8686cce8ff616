/*
 * Builds the cubic curves for ordinary and hammer throws and evaluates them. Both builders fill
 * the same four points, so PointAt and Sample work alike on either.
 */
#include "game/playfield/AimCurve.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace huck {

namespace {
constexpr float BEND_TO_FACTOR = 0.09f;      // f reaches its top at |bend| = 1 / 0.09
constexpr float FACTOR_SPAN = 0.45f;         // from 0.5 up to 0.95
constexpr float OFFSET_PER_LENGTH = 0.04f;   // sideways offset per unit of bend and of throw length
}  // namespace

float AimCurve::InnerPointFactor(float bend) {
    // A bend of 5 gives 0.5 + 0.45 * 0.45 = 0.7025; the sign of the bend has no effect.
    return 0.5f + FACTOR_SPAN * std::min(1.0f, std::abs(bend) * BEND_TO_FACTOR);
}

glm::vec3 AimCurve::RightOf(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 forward = to - from;
    forward.y = 0.0f;
    // With no horizontal distance, normalizing would divide by zero, so +x stands in.
    if (glm::dot(forward, forward) < 1e-12f) return {1.0f, 0.0f, 0.0f};
    forward = glm::normalize(forward);
    // Left-handed axes: the right hand of a figure facing +z is +x.
    return {forward.z, 0.0f, -forward.x};
}

AimCurve AimCurve::Ordinary(const glm::vec3& start, const glm::vec3& finish, const glm::vec3& right, float bend) {
    AimCurve c;
    c.start = start;
    c.finish = finish;
    const float d = glm::distance(start, finish);
    const float f = InnerPointFactor(bend);
    // Bend 5 over a length of 20 shifts both points by 5 * 0.8 = 4; a negative bend shifts them to
    // the left.
    const float offset = bend * (d * OFFSET_PER_LENGTH);
    const glm::vec3 inner1 = start + (finish - start) * (1.0f - f);
    const glm::vec3 inner2 = finish + (start - finish) * (1.0f - f);
    c.control1 = inner1 + right * offset;
    c.control2 = inner2 + right * offset;
    c.aimPoint = {bend, inner2.y, inner2.z};
    return c;
}

AimCurve AimCurve::Hammer(const glm::vec3& start, const glm::vec3& finish, float height) {
    AimCurve c;
    c.start = start;
    c.finish = finish;
    // The two inner points together weigh 3/4 at u = 0.5, so a height of 4 lifts the curve by 3.
    const glm::vec3 top = (start + finish) * 0.5f + glm::vec3(0.0f, height, 0.0f);
    c.control1 = top;
    c.control2 = top;
    c.aimPoint = {0.0f, top.y, top.z};
    return c;
}

glm::vec3 AimCurve::PointAt(float u) const {
    const float v = 1.0f - u;
    return v * v * v * start + 3.0f * v * v * u * control1 + 3.0f * v * u * u * control2 + u * u * u * finish;
}

void AimCurve::Sample(std::int32_t count, std::vector<glm::vec3>& out) const {
    if (count <= 0) return;
    // A single point has no step, and this avoids dividing by zero.
    const float du = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    float u = 0.0f;
    for (std::int32_t n = 0; n < count; ++n) {
        out.push_back(PointAt(u));
        u += du;
    }
}

}  // namespace huck

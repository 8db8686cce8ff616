#include "game/bot/AimPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "game/playfield/AimCurve.hpp"

namespace huck {

namespace {

constexpr float BEND_PENALTY = 0.004f;  // clearance given up per unit of bend to stay straight
constexpr float NO_HAZARD = 1000.0f;

float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Horizontal distance from p to the segment from a to b.
float DistanceToWay(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 q(p.x - a.x, p.z - a.z);
    const glm::vec2 ab(b.x - a.x, b.z - a.z);
    const float length2 = glm::dot(ab, ab);
    const float share = length2 > 0.0f ? std::clamp(glm::dot(q, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - ab * share);
}

}  // namespace

float AimPlanner::Clearance(const AimSituation& s, float bend) const {
    std::vector<glm::vec3>& points = points_;
    points.clear();
    AimCurve::Ordinary(s.start, s.finish, AimCurve::RightOf(s.start, s.finish), bend).Sample(s.vertexCount, points);
    if (points.size() < 2 || s.hazards.empty()) return NO_HAZARD;
    const float speed = std::max(s.discSpeed, 0.1f);
    float clearance = NO_HAZARD;
    float travelled = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1];
        const glm::vec3 b = points[i];
        const float length = glm::distance(a, b);
        const int steps = std::max(1, static_cast<int>(std::ceil(length / sampleSpacing)));
        for (int k = 0; k < steps; ++k) {
            const float share = static_cast<float>(k) / static_cast<float>(steps);
            const glm::vec3 disc = a + (b - a) * share;
            const float along = travelled + length * share;
            if (Horizontal(disc, s.start) < ignoreNearEnds || Horizontal(disc, s.finish) < ignoreNearEnds) continue;
            const float t = s.releaseDelay + along / speed;
            for (const AimHazard& h : s.hazards) {
                float gap;
                if (h.shuttles) {
                    // Its turning points are known: where it will be then, give or take.
                    const glm::vec3 then = Predict(h, t);
                    gap = Horizontal(disc, then) - h.radius - uncertaintyPerUnit * Horizontal(then, h.position);
                } else {
                    // It may go on or turn back at any moment: clear of the whole way it may cover, from
                    // where it would be had it turned at once to where it is heading.
                    const glm::vec3 ahead = Predict(h, t);
                    gap = DistanceToWay(disc, h.position - (ahead - h.position) * turnBackShare, ahead) - h.radius;
                }
                clearance = std::min(clearance, gap);
            }
        }
        travelled += length;
    }
    return clearance;
}

glm::vec3 AimPlanner::Predict(const AimHazard& h, float seconds) const {
    if (!h.shuttles || h.shuttleMaxX <= h.shuttleMinX) return h.position + h.velocity * std::min(seconds, predictionHorizon);
    // To and fro between the turning points: unfold the shuttle into a line and fold it back.
    const float t = std::min(seconds, shuttleHorizon);
    const float width = h.shuttleMaxX - h.shuttleMinX;
    float x = h.position.x - h.shuttleMinX + h.velocity.x * t;
    x = std::fmod(x, 2.0f * width);
    if (x < 0.0f) x += 2.0f * width;
    if (x > width) x = 2.0f * width - x;
    return {h.shuttleMinX + x, h.position.y, h.position.z + h.velocity.z * std::min(t, predictionHorizon)};
}

float AimPlanner::Score(float clearance, float bend) const {
    return std::min(clearance, comfortableClearance) - BEND_PENALTY * std::abs(bend);
}

AimChoice AimPlanner::Choose(const AimSituation& s) const {
    AimChoice best{0.0f, Clearance(s, 0.0f)};
    float bestScore = Score(best.clearance, 0.0f);
    const int n = std::max(2, candidateCount);
    for (int i = 0; i < n; ++i) {
        const float bend = -maxBend + 2.0f * maxBend * static_cast<float>(i) / static_cast<float>(n - 1);
        if (bend == 0.0f) continue;  // the straight aim is already in hand
        const float clearance = Clearance(s, bend);
        const float score = Score(clearance, bend);
        if (score > bestScore) {
            bestScore = score;
            best = {bend, clearance};
        }
    }
    return best;
}

}  // namespace huck

#include "game/bot/AimPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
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

}  // namespace

float AimPlanner::Clearance(const AimSituation& s, float bend) const {
    std::vector<glm::vec3> points;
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
            const float ahead = std::min(t, predictionHorizon);
            for (const AimHazard& h : s.hazards) {
                const float now = Horizontal(disc, h.position);
                const float later = Horizontal(disc, h.position + h.velocity * ahead);
                clearance = std::min(clearance, std::min(now, later) - h.radius);
            }
        }
        travelled += length;
    }
    return clearance;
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

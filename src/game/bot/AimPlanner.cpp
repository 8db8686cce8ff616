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
// A score to beat that nothing beats or fails to beat: comparisons with it are all false, so a
// flight given it is flown to the end.
constexpr float NEVER_GIVE_UP = std::numeric_limits<float>::quiet_NaN();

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

void AimPlanner::Prepare(const AimSituation& s) const {
    reaches_.clear();
    float scale = std::max({std::abs(s.start.x), std::abs(s.start.z), std::abs(s.finish.x), std::abs(s.finish.z)});
    for (const AimHazard& h : s.hazards) {
        // The flight starts no sooner than releaseDelay, so a prediction looks ahead by a time between
        // min(releaseDelay, horizon) and the horizon.
        const auto span = [&](float horizon) {
            return std::max(std::abs(std::min(s.releaseDelay, horizon)), std::abs(horizon));
        };
        const float speed = std::sqrt(h.velocity.x * h.velocity.x + h.velocity.z * h.velocity.z);
        Reach r;
        if (!h.shuttles || h.shuttleMaxX <= h.shuttleMinX) {
            // Along its velocity: within drift of where it is now, and so is the way back it may take.
            const float drift = speed * span(predictionHorizon);
            r.centre = h.position;
            r.radius = h.shuttles ? h.radius + (1.0f + std::max(uncertaintyPerUnit, 0.0f)) * drift
                                  : h.radius + std::max(1.0f, std::abs(turnBackShare)) * drift;
        } else {
            // Between its turning points across, and within its drift along z.
            const float zDrift = std::abs(h.velocity.z) * span(std::min(shuttleHorizon, predictionHorizon));
            const float halfWidth = 0.5f * (h.shuttleMaxX - h.shuttleMinX);
            const float farX = std::max(std::abs(h.shuttleMinX - h.position.x), std::abs(h.shuttleMaxX - h.position.x));
            r.centre = {0.5f * (h.shuttleMinX + h.shuttleMaxX), 0.0f, h.position.z};
            r.radius = h.radius + std::sqrt(halfWidth * halfWidth + zDrift * zDrift) +
                       std::max(uncertaintyPerUnit, 0.0f) * std::sqrt(farX * farX + zDrift * zDrift);
        }
        scale = std::max({scale, std::abs(h.position.x), std::abs(h.position.z), std::abs(r.centre.x) + r.radius,
                          std::abs(r.centre.z) + r.radius});
        reaches_.push_back(r);
    }
    scale_ = scale;
}

float AimPlanner::Gap(const AimHazard& h, const glm::vec3& disc, float t) const {
    if (h.shuttles) {
        // Its turning points are known: where it will be then, give or take.
        const glm::vec3 then = Predict(h, t);
        return Horizontal(disc, then) - h.radius - uncertaintyPerUnit * Horizontal(then, h.position);
    }
    // It may go on or turn back at any moment: clear of the whole way it may cover, from where it
    // would be had it turned at once to where it is heading.
    const glm::vec3 ahead = Predict(h, t);
    return DistanceToWay(disc, h.position - (ahead - h.position) * turnBackShare, ahead) - h.radius;
}

float AimPlanner::Fly(const AimSituation& s, float bend, float scoreToBeat, bool& lost) const {
    lost = false;
    std::vector<glm::vec3>& points = points_;
    points.clear();
    AimCurve::Ordinary(s.start, s.finish, AimCurve::RightOf(s.start, s.finish), bend).Sample(s.vertexCount, points);
    if (points.size() < 2 || s.hazards.empty()) return NO_HAZARD;
    // Room for the rounding of the bounds and of the gaps they stand for: far more than a float's few
    // ulps at the coordinates of the hazards' reach and of the flight (which a wide bend takes well
    // aside). Not finite (a hazard at infinity, say): no bound is trusted.
    float scale = scale_;
    for (const glm::vec3& p : points) scale = std::max({scale, std::abs(p.x), std::abs(p.z)});
    const float roundingRoom = 0.01f + 1e-4f * scale;
    const float speed = std::max(s.discSpeed, 0.1f);
    float clearance = NO_HAZARD;
    float travelled = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1];
        const glm::vec3 b = points[i];
        const float length = glm::distance(a, b);
        // The hazards that may come closer to this piece of the flight than the gap so far; the others
        // cannot lower it.
        near_.clear();
        for (std::size_t j = 0; j < reaches_.size(); ++j) {
            const Reach& r = reaches_[j];
            if (!(DistanceToWay(r.centre, a, b) - r.radius - roundingRoom > clearance)) near_.push_back(static_cast<int>(j));
        }
        if (!near_.empty()) {
            const int steps = std::max(1, static_cast<int>(std::ceil(length / sampleSpacing)));
            for (int k = 0; k < steps; ++k) {
                const float share = static_cast<float>(k) / static_cast<float>(steps);
                const glm::vec3 disc = a + (b - a) * share;
                const float along = travelled + length * share;
                if (Horizontal(disc, s.start) < ignoreNearEnds || Horizontal(disc, s.finish) < ignoreNearEnds) continue;
                const float t = s.releaseDelay + along / speed;
                for (const int j : near_) {
                    const float gap = Gap(s.hazards[static_cast<std::size_t>(j)], disc, t);
                    if (!(gap < clearance)) continue;
                    clearance = gap;
                    // The gap only shrinks from here: no chance left to win.
                    if (Score(clearance, bend) <= scoreToBeat) {
                        lost = true;
                        return clearance;
                    }
                }
            }
        }
        travelled += length;
    }
    return clearance;
}

float AimPlanner::Clearance(const AimSituation& s, float bend) const {
    Prepare(s);
    bool lost = false;
    return Fly(s, bend, NEVER_GIVE_UP, lost);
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
    Prepare(s);
    bool lost = false;
    AimChoice best{0.0f, Fly(s, 0.0f, NEVER_GIVE_UP, lost)};
    float bestScore = Score(best.clearance, 0.0f);
    const int n = std::max(2, candidateCount);
    for (int i = 0; i < n; ++i) {
        const float bend = -maxBend + 2.0f * maxBend * static_cast<float>(i) / static_cast<float>(n - 1);
        if (bend == 0.0f) continue;  // the straight aim is already in hand
        // Not even a flight with nothing in the way would score better.
        if (Score(comfortableClearance, bend) <= bestScore) continue;
        const float clearance = Fly(s, bend, bestScore, lost);
        if (lost) continue;
        const float score = Score(clearance, bend);
        if (score > bestScore) {
            bestScore = score;
            best = {bend, clearance};
        }
    }
    return best;
}

float AimPlanner::ClearancePlainly(const AimSituation& s, float bend) const {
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
                const float gap = Gap(h, disc, t);
                clearance = std::min(clearance, gap);
            }
        }
        travelled += length;
    }
    return clearance;
}

AimChoice AimPlanner::ChoosePlainly(const AimSituation& s) const {
    AimChoice best{0.0f, ClearancePlainly(s, 0.0f)};
    float bestScore = Score(best.clearance, 0.0f);
    const int n = std::max(2, candidateCount);
    for (int i = 0; i < n; ++i) {
        const float bend = -maxBend + 2.0f * maxBend * static_cast<float>(i) / static_cast<float>(n - 1);
        if (bend == 0.0f) continue;  // the straight aim is already in hand
        const float clearance = ClearancePlainly(s, bend);
        const float score = Score(clearance, bend);
        if (score > bestScore) {
            bestScore = score;
            best = {bend, clearance};
        }
    }
    return best;
}

}  // namespace huck

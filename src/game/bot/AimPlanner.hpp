#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace huck {

// Something the disc must keep clear of: a figure or an obstacle, seen from above. The disc keeps
// clear of the whole way a moving one may cover before the disc passes: ahead along its measured
// velocity (up to a horizon) and back as far, since it may turn at any moment; one seen shuttling
// across the field is followed to and fro between its turning points.
struct AimHazard {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};  // world units per game second
    float radius = 0.5f;       // world units, the hazard's reach around its centre
    bool shuttles = false;     // goes to and fro along x between shuttleMinX and shuttleMaxX
    float shuttleMinX = 0.0f;
    float shuttleMaxX = 0.0f;
};

// One throw as the bot sees it when it decides.
struct AimSituation {
    glm::vec3 start{0.0f};   // the aim line's start marker (thrower raised by the line's height)
    glm::vec3 finish{0.0f};  // its finish marker
    int vertexCount = 29;
    float discSpeed = 30.0f;     // world units per game second
    float releaseDelay = 0.3f;   // game seconds until the disc leaves the hand
    std::vector<AimHazard> hazards;
};

struct AimChoice {
    float bend = 0.0f;       // lineXModifier to aim with
    float clearance = 0.0f;  // least gap between the disc's way and a hazard, world units
};

// Chooses the bend of an aim by sampling the aim curve for candidate bends and timing the disc
// along it: the bend whose flight keeps the widest gap to every hazard wins, and among those that
// keep a comfortable gap the straightest.
class AimPlanner {
public:
    float maxBend = 30.0f;             // candidates from -maxBend to +maxBend
    int candidateCount = 61;
    float comfortableClearance = 2.0f;  // gaps beyond this count the same
    float predictionHorizon = 0.6f;     // game seconds a velocity is trusted for
    float shuttleHorizon = 2.0f;        // game seconds a shuttle is trusted for
    float uncertaintyPerUnit = 0.15f;   // extra reach per world unit a shuttle prediction looks ahead
    float turnBackShare = 1.0f;         // how far back one not yet seen turning may come, of its way ahead
    float sampleSpacing = 0.25f;        // world units between the disc positions checked
    float ignoreNearEnds = 1.2f;        // the disc is in a teammate's hands this close to either end

    AimChoice Choose(const AimSituation& situation) const;
    // The least gap along the flight for one bend (large when nothing is in the way).
    float Clearance(const AimSituation& situation, float bend) const;
    // The bend's preference when both gaps are comfortable: straighter is better.
    float Score(float clearance, float bend) const;
    // Where `hazard` will be `seconds` of game time from now.
    glm::vec3 Predict(const AimHazard& hazard, float seconds) const;

private:
    mutable std::vector<glm::vec3> points_;  // the sampled flight, kept between calls to spare allocations
};

}  // namespace huck

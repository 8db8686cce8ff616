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
//
// The search skips work whose outcome is already settled, and gives the same answers to the bit as
// the plain one (every sample of every candidate against every hazard): a hazard is only timed
// along a piece of the flight it may come closer to than the gap found so far (judged from the
// whole reach it may cover, with room for rounding), a candidate that could not win even in the
// open is not flown, and one is dropped once the gap found so far leaves it no chance to win.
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

    // The plain search, every candidate flown to the end against every hazard: what Choose and
    // Clearance answer, kept to check the quick search against and to measure it by.
    AimChoice ChoosePlainly(const AimSituation& situation) const;
    float ClearancePlainly(const AimSituation& situation, float bend) const;

private:
    // A hazard's whole reach over the flight, seen from above: its gap to a disc at p is never less
    // than the distance from p to `centre` less `radius`.
    struct Reach {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };

    // The reaches of the situation's hazards, once per situation.
    void Prepare(const AimSituation& situation) const;
    // The least gap for one bend, given prepared reaches. Gives up, setting `lost`, as soon as the gap
    // so far scores no better than `scoreToBeat`; the gap returned is then only an upper bound.
    float Fly(const AimSituation& situation, float bend, float scoreToBeat, bool& lost) const;
    // The gap between a disc at `disc` and hazard `h` at flight time `t`.
    float Gap(const AimHazard& h, const glm::vec3& disc, float t) const;

    mutable std::vector<glm::vec3> points_;  // the sampled flight, kept between calls to spare allocations
    mutable std::vector<Reach> reaches_;     // by hazard, for the situation in hand
    mutable std::vector<int> near_;          // the hazards that may matter along the piece in hand
    mutable float scale_ = 0.0f;  // the largest coordinate of the situation's ends and hazards' reach
};

}  // namespace huck

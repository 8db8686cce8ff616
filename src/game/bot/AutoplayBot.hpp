#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/device/Random.hpp"
#include "game/bot/AimPlanner.hpp"

namespace huck {

class GameCamera;
class GameData;
class GameInput;

// Plays the throws the way a person does, through the same pointer input: while the teammate
// holds the disc it looks for an opening (waiting a human moment, longer while the lanes are shut),
// puts the finger down, drags sideways toward the bend it has chosen, holds briefly and lifts. The
// bend comes from the AimPlanner, fed with the defenders' and obstacles' places and measured
// velocities; once chosen it is kept unless another bend becomes clearly better. Its hand is not
// perfect: where the finger stops scatters by a few pixels.
class AutoplayBot final : public engine::Component {
public:
    // Human timing, real seconds, and hand.
    float thinkSecondsMin = 0.25f;      // the least look before pressing
    float thinkSecondsMax = 0.5f;
    float waitForOpeningSeconds = 1.6f;  // how long it waits for a lane to open before pressing anyway
    float openingClearance = 0.9f;       // a gap it is glad to throw through, world units
    float holdSecondsMin = 0.05f;
    float holdSecondsMax = 0.15f;
    float dragPixelsPerSecond = 1400.0f;
    float aimScatterPixels = 6.0f;        // spread of where the finger stops
    float switchMargin = 0.35f;           // a new bend must be this much clearer to change the plan
    glm::vec2 pressPoint{540.0f, 620.0f};  // pixels, bottom-left origin: the thumb's rest
    float pressSpreadPixels = 60.0f;
    float figureReach = 0.75f;            // a defender's body plus the disc, world units
    float obstacleMargin = 0.3f;          // the disc's reach around an obstacle
    AimPlanner planner;

    engine::Ref<GameData> gameData;
    engine::Ref<GameInput> gameInput;
    engine::Ref<GameCamera> gameCamera;

    // Seeds the bot's own random source (its timing and scatter), separate from the game's.
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    void Awake() override;
    void Update() override;

    // Releases that threw the disc, since creation.
    int releases() const { return releases_; }
    // The situation the bot plans from now.
    AimSituation CurrentSituation() const;

private:
    enum class Phase { Idle, Thinking, Dragging, Holding, Released };
    struct Track {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        double time = 0.0;
        bool seen = false;
    };

    void TrackFigures();
    void Reset();
    // Re-plans and keeps the chosen bend unless another is clearly better.
    void UpdatePlan();
    float FingerXFor(float bend) const;
    float Scatter();
    float Uniform(float lo, float hi) { return lo + (hi - lo) * random_.Value(); }

    Phase phase_ = Phase::Idle;
    float timer_ = 0.0f;     // real seconds left in the current wait
    float thought_ = 0.0f;   // real seconds spent looking before this press
    glm::vec2 fingerStart_{0.0f};
    glm::vec2 finger_{0.0f};
    float scatter_ = 0.0f;
    int framesSincePress_ = 0;
    int releases_ = 0;
    double releaseGameTime_ = 0.0;
    float releaseDelayEstimate_ = 0.3f;  // game seconds from lifting the finger to the disc leaving
    AimChoice plan_;
    bool hasPlan_ = false;
    std::unordered_map<std::uint32_t, Track> tracks_;
    engine::Random random_{7};
};

}  // namespace huck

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

class Frisbee;
class GameCamera;
class GameData;
class GameInput;
class LineManager;

// Plays the throws the way a person does, through the same pointer input: while the teammate
// holds the disc it waits a human moment, puts the finger down, drags sideways toward the bend it
// has chosen (re-choosing as the defenders move), holds briefly and lifts. The bend comes from the
// AimPlanner, fed with the defenders' and obstacles' places and measured velocities. Its hand is
// not perfect: where the finger stops scatters by a few pixels.
class AutoplayBot final : public engine::Component {
public:
    // Human timing, real seconds, and hand.
    float thinkSecondsMin = 0.2f;
    float thinkSecondsMax = 0.55f;
    float holdSecondsMin = 0.04f;
    float holdSecondsMax = 0.16f;
    float dragPixelsPerSecond = 1400.0f;
    float aimScatterPixels = 6.0f;       // spread of where the finger stops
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
    // The situation the bot would plan from now (for tests and the screenshot tool).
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
    float TargetFingerX();
    float Scatter();

    Phase phase_ = Phase::Idle;
    float timer_ = 0.0f;
    glm::vec2 fingerStart_{0.0f};
    glm::vec2 finger_{0.0f};
    float scatter_ = 0.0f;
    int framesSincePress_ = 0;
    int releases_ = 0;
    double releaseGameTime_ = 0.0;
    float releaseDelayEstimate_ = 0.3f;  // game seconds from lifting the finger to the disc leaving
    std::unordered_map<std::uint32_t, Track> tracks_;
    engine::Random random_{7};
};

}  // namespace huck

#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/device/Random.hpp"
#include "engine/time/Routine.hpp"
#include "game/bot/AimPlanner.hpp"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace huck {

class GameCamera;
class GameData;
class GameInput;
class Stickman;

// Plays the throws the way a person does, through the same pointer input: while the teammate
// holds the disc it looks for an opening (waiting a human moment, longer while the lanes are shut),
// puts the finger down, drags sideways toward the bend it has chosen, holds briefly and lifts. Each
// throw is one pass of a routine that runs for the bot's life; its Update keeps track of the
// defenders' movement and of how long it has looked. The
// bend comes from the AimPlanner, fed with the defenders' and obstacles' places and measured
// velocities; once chosen it is kept unless another bend becomes clearly better. Its hand is not
// perfect: where the finger stops scatters by a few pixels.
class AutoplayBot final : public engine::Component {
public:
    // Human timing, real seconds, and hand.
    float thinkSecondsMin = 0.25f;      // the least look before pressing
    float thinkSecondsMax = 0.5f;
    float waitForOpeningSeconds = 1.2f;  // how long it waits for a lane to open before pressing anyway
    float openingClearance = 0.9f;       // a gap it is glad to throw through, world units
    float releaseClearance = 0.4f;       // while aiming, it holds on until the gap is at least this wide...
    float maxAimSeconds = 1.5f;          // ...or it has aimed this long
    float holdSecondsMin = 0.05f;
    float holdSecondsMax = 0.15f;
    float dragPixelsPerSecond = 1400.0f;
    float aimScatterPixels = 10.0f;       // spread of where the finger stops
    float comfortableClearance = 2.0f;    // gaps beyond this look the same to it
    float switchMargin = 0.35f;           // a new bend must be this much clearer to change the plan
    float pressToLiftSeconds = 0.3f;      // game time it expects between pressing and lifting
    glm::vec2 pressPointShare{0.5f, 0.32f};  // of the screen, from the bottom-left: the thumb's rest
    float pressSpreadPixels = 50.0f;
    float figureReach = 0.75f;            // a defender's body plus the disc, world units
    float obstacleMargin = 0.3f;          // the disc's reach around an obstacle
    AimPlanner planner;

    engine::Ref<GameData> gameData;
    engine::Ref<GameInput> gameInput;
    engine::Ref<GameCamera> gameCamera;

    // Adds a bot to the scene, its timing and scatter drawn from its own random source seeded with
    // `seed` (separate from the game's).
    static AutoplayBot& AddTo(engine::Scene& scene, std::uint64_t seed);
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    void Awake() override;
    // Starts the throwing routine. Started before any round's routines, it resumes ahead of them each
    // frame and sees the frame as the updates left it.
    void OnEnable() override;
    void Update() override;

    // Releases that threw the disc, since creation.
    int releases() const { return releases_; }
    // The situation the bot plans from now, the disc leaving `extraDelay` game seconds later than
    // a throw lifted now would.
    AimSituation CurrentSituation(float extraDelay = 0.0f) const;
    // The same, written over `situation` (its storage reused).
    void FillSituation(AimSituation& situation, float extraDelay) const;

private:
    struct Track {
        std::uint32_t generation = 0;  // of the figure in the slot; a new figure there starts afresh
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        double time = 0.0;
        bool seen = false;
        // Turning points of a figure seen going to and fro across the field; until both ends have
        // been seen, the other end is taken as far on the other side of where it was first seen.
        glm::vec3 firstPosition{0.0f};
        float minTurnX = 0.0f;
        float maxTurnX = 0.0f;
        int turns = 0;
    };

    // The figures and obstacles of the level in play, gathered once per level (hidden ones too; they
    // are skipped while hidden) instead of searching the whole scene every frame.
    void ListLevelObjects() const;
    void TrackFigures();
    // The throws, one after another: think with a real-time wait, press, drag frame by frame to the
    // target, hold, release, then watch the disc leave the hand.
    engine::Routine ThrowCoroutine();
    bool CanStart() const;
    void Press();
    // One frame's drag of the finger toward `targetX`; true once it is there.
    bool DragToward(float targetX);
    // Re-plans and keeps the chosen bend unless another is clearly better.
    void UpdatePlan(float extraDelay);
    float FingerXFor(float bend) const;
    float Scatter();
    float Uniform(float lo, float hi) { return lo + (hi - lo) * random_.Value(); }

    engine::RoutineHandle throwCoroutine;
    glm::vec2 fingerStart_{0.0f};
    glm::vec2 finger_{0.0f};
    float scatter_ = 0.0f;
    int releases_ = 0;
    bool looking_ = false;        // thinking or waiting for an opening before the press
    float lookedSeconds_ = 0.0f;  // real seconds of that look
    float releaseDelayEstimate_ = 0.3f;  // game seconds from lifting the finger to the disc leaving
    AimChoice plan_;
    AimSituation situation_;  // the one planned from, kept to spare its allocation every aiming frame
    bool hasPlan_ = false;
    std::unordered_map<std::uint32_t, Track> tracks_;  // by the figure's slot
    mutable std::vector<engine::Ref<Stickman>> figures_;
    mutable std::vector<engine::Ref<engine::Collider>> obstacles_;
    mutable bool listed_ = false;
    mutable std::uint32_t listedLevelSlot_ = 0;
    mutable std::uint32_t listedLevelGeneration_ = 0;
    engine::Random random_{7};
};

}  // namespace huck

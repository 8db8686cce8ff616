#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace huck {

class GameData;
class GameUI;

// For runs that play themselves: presses the screens' controls the way a player does, a moment
// after they have come up, through the same pointer input: play on a start screen, continue on the
// level-passed panel, no thanks on the reward screen, no thanks (or restart) on the game-over panel,
// the way into the championship.
// While `shopping` is on it also spends, as a player saving up for outfits does: on the reward
// screen it watches the video (the next outfit section comes closer) and takes the free item when a
// section opens; on a start screen, when the money pays for an item in an open section, it goes to
// the shop, unlocks a random item there (which the team then wears) and comes back.
// The throws are the autoplay bot's. Counts the levels passed since it started.
class ScreenPilot final : public engine::Component {
public:
    float pauseSeconds = 0.8f;  // real time between a control settling and the press
    bool shopping = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    int levelsPassed() const;

private:
    // The control a player would press now, or null.
    engine::GameObject* ControlToPress();
    engine::GameObject* ShopControlToPress();
    // The open section (furthest in the unlock order) with an item the money pays for, or -1.
    int SectionToBuyIn() const;
    engine::Routine TapCoroutine(glm::vec2 at);

    engine::Ref<GameData> gameData;
    engine::Ref<GameUI> gameUI;
    engine::Ref<engine::GameObject> waitingOn;
    // The controls found by name on the championship congratulation and the start screen.
    engine::Ref<engine::GameObject> congratsPlay;
    engine::Ref<engine::GameObject> startCall;
    int shopVisitLevel = -1;  // the level of the last trip to the shop: one trip per start screen
    bool inShop = false;
    bool boughtThisVisit = false;
    int moneyAtShopOpen = 0;
    int rewardVideoLevel = -1;  // the level whose reward screen had its video watched
    int rewardSeenLevel = -1;   // the level whose reward screen came up at rewardSeenAt
    double rewardSeenAt = 0.0;
    static constexpr double REWARD_VIDEO_WAIT_SECONDS = 6.0;  // real time
    double seenAt = 0.0;  // real time the control was first seen settled
    glm::vec2 seenCentre{0.0f};  // where it was then (pixels)
    int startLevel = 0;
    engine::RoutineHandle tapRoutine;
};

// Adds a player that plays by itself to a built scene: an AutoplayBot for the throws, seeded with
// `seed`, and a ScreenPilot for the screens' controls, on one object.
// `shopping` as the pilot's.
ScreenPilot& AddAutoplay(engine::Scene& scene, std::uint64_t seed, bool shopping = true);

}  // namespace huck

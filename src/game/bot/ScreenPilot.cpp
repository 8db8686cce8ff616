#include "game/bot/ScreenPilot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"

namespace huck {
namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Shown, and done popping in.
bool Settled(engine::GameObject* control) {
    if (!Shown(control)) return false;
    const auto* pop = control->GetComponent<AppearAnimScript>();
    return !pop || !pop->isAnimating();
}

// The shown control called `name` under `root`. The one found is kept in `found`, and the panel is
// searched again only once that is gone or hidden.
engine::GameObject* ButtonNamed(engine::GameObject& root, const std::string& name,
                                engine::Ref<engine::GameObject>& found) {
    if (Shown(found.Get())) return found.Get();
    found = nullptr;
    for (engine::RectTransform* rt : root.GetComponentsInChildren<engine::RectTransform>()) {
        if (rt->gameObject().name == name) {
            found = &rt->gameObject();
            break;
        }
    }
    return found.Get();
}

}  // namespace

ScreenPilot& AddAutoplay(engine::Scene& scene, std::uint64_t seed) {
    ScreenPilot* pilot = nullptr;
    scene.Build([&] {
        engine::GameObject& player = scene.CreateGameObject("Autoplay");
        player.AddComponent<AutoplayBot>().Seed(seed);
        pilot = &player.AddComponent<ScreenPilot>();
    });
    return *pilot;
}

void ScreenPilot::Awake() {
    gameData = FindObjectOfType<GameData>();
    gameUI = FindObjectOfType<GameUI>();
}

void ScreenPilot::Start() { startLevel = gameData ? gameData->userData.level : 0; }

int ScreenPilot::levelsPassed() const { return gameData ? gameData->userData.level - startLevel : 0; }

engine::GameObject* ScreenPilot::ControlToPress() {
    if (!gameData || !gameUI || gameData->isPlaying) return nullptr;
    const GameUI& ui = *gameUI;
    if (Shown(ui.tournamentCongrats.Get())) return ButtonNamed(*ui.tournamentCongrats, "Play", congratsPlay);
    // The reward screen after a won game: no thanks, on to the next game (its next-game control once
    // a video has been watched).
    if (ui.rewardScreenUI && Shown(ui.rewardScreenUI->rewardTab.Get())) {
        const RewardScreenUI& reward = *ui.rewardScreenUI;
        if (Shown(reward.noThanksButton.Get())) return reward.noThanksButton.Get();
        return Shown(reward.nextGameButton.Get()) ? reward.nextGameButton.Get() : nullptr;
    }
    if (ui.levelPassedUI && Shown(ui.levelPassedUI->levelPassedTab.Get()))
        return ui.levelPassedUI->button.Get();
    if (ui.gameOverUI && Shown(ui.gameOverUI->gameOverTab.Get())) {
        const EndScreenGameStateUpdater* panel = ui.gameOverUI->endScreenGameStateUpdater.Get();
        if (!panel) return nullptr;
        if (Shown(panel->noThanksObject.Get())) return panel->noThanksObject.Get();
        return panel->buttonObject.Get();
    }
    if (ui.startScreenUI && Shown(ui.startScreenUI->tapToPlayTab.Get()))
        return ButtonNamed(*ui.startScreenUI->tapToPlayTab, "Call", startCall);
    return nullptr;
}

void ScreenPilot::Update() {
    if (IsRunning(tapRoutine)) return;
    engine::GameObject* control = ControlToPress();
    if (!Settled(control)) {
        waitingOn = nullptr;
        return;
    }
    if (waitingOn.Get() != control) {
        waitingOn = control;
        seenAt = Time().unscaledTime;
        return;
    }
    if (Time().unscaledTime - seenAt < pauseSeconds) return;
    const auto* rect = control->GetComponent<engine::RectTransform>();
    if (!rect) return;
    waitingOn = nullptr;
    tapRoutine = StartRoutine(TapCoroutine(rect->pixelRect().center()));
}

engine::Routine ScreenPilot::TapCoroutine(glm::vec2 at) {
    Input().QueuePointerDown(at);
    co_await engine::RealSeconds(0.08);
    Input().QueuePointerUp(at);
    co_await engine::RealSeconds(0.3);
}

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class EndScreenGameStateUpdater;
class GameData;
class MatchAnnouncementUI;

// The panel that opens 2 s after a round is lost, with the revive offer and the restart.
class GameOverUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        GameOverUI* gameOverUI = nullptr;
        engine::Button* reviveButton = nullptr;    // unbound: watch a video to play on
        engine::Button* noThanksButton = nullptr;  // unbound: decline the revive
        engine::Button* restartButton = nullptr;   // unbound: play the level again
    };
    // Over a dark red cover: a lost disc, "OOPS!" and "THE DISC WAS LOST", the match result and the league
    // bar, the revive offer with its "no thanks" and the restart button under it; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float ACTIVATION_DELAY_SECONDS = 2.0f;  // game time

    engine::Ref<engine::GameObject> gameOverTab;
    engine::Ref<engine::GameObject> leagueProgressTab;
    engine::Ref<EndScreenGameStateUpdater> endScreenGameStateUpdater;  // found on this object at creation
    engine::Ref<GameData> gameData;
    engine::Ref<MatchAnnouncementUI> matchAnnouncementUI;  // found at creation; hidden while the panel shows

    void Awake() override;

    void DelayedActivateTab();
    void ActivateTab();
    void DeactivateTab();
};

}  // namespace huck

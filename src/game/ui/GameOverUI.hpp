#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace huck {

class EndScreenGameStateUpdater;
class GameData;

// The panel that opens 2 s after a round is lost, with the revive offer and the restart.
class GameOverUI final : public engine::Component, public ScreenPanel {
public:
    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float ACTIVATION_DELAY_SECONDS = 2.0f;  // game time

    engine::Ref<engine::GameObject> gameOverTab;
    engine::Ref<engine::GameObject> leagueProgressTab;
    engine::Ref<EndScreenGameStateUpdater> endScreenGameStateUpdater;  // found on this object at creation
    engine::Ref<GameData> gameData;

    void Awake() override;

    void DelayedActivateTab();
    void ActivateTab();
    void DeactivateTab();
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace huck {

class EndScreenGameStateUpdater;
class GameData;

// The panel that opens 1.5 s after a level is passed, with its continue control.
class LevelPassedUI final : public engine::Component, public ScreenPanel {
public:
    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float ACTIVATION_DELAY_SECONDS = 1.5f;  // game time

    engine::Ref<engine::GameObject> levelPassedTab;
    engine::Ref<engine::GameObject> leagueProgressTab;
    engine::Ref<engine::GameObject> button;                            // the continue control
    engine::Ref<EndScreenGameStateUpdater> endScreenGameStateUpdater;  // found on this object at creation
    engine::Ref<GameData> gameData;

    void Awake() override;

    void DelayedActivateTab();
    void ActivateTab();
    void DeactivateTab();
};

}  // namespace huck

#include "engine/core/Scene.hpp"
#include "game/ui/GameOverUI.hpp"

#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void GameOverUI::Awake() {
    if (!endScreenGameStateUpdater) endScreenGameStateUpdater = GetComponent<EndScreenGameStateUpdater>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void GameOverUI::DelayedActivateTab() { Invoke(&GameOverUI::ActivateTab, ACTIVATION_DELAY_SECONDS); }

void GameOverUI::ActivateTab() {
    if (gameOverTab) gameOverTab->SetActive(true);
    if (endScreenGameStateUpdater) endScreenGameStateUpdater->UpdateEndScreenWithGameState();
}

void GameOverUI::DeactivateTab() {
    if (gameOverTab) gameOverTab->SetActive(false);
    if (leagueProgressTab) leagueProgressTab->SetActive(false);
}

}  // namespace huck

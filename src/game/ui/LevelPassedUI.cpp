#include "engine/core/Scene.hpp"
#include "game/ui/LevelPassedUI.hpp"

#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void LevelPassedUI::Awake() {
    if (!endScreenGameStateUpdater) endScreenGameStateUpdater = GetComponent<EndScreenGameStateUpdater>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LevelPassedUI::DelayedActivateTab() { Invoke(&LevelPassedUI::ActivateTab, ACTIVATION_DELAY_SECONDS); }

void LevelPassedUI::ActivateTab() {
    if (levelPassedTab) levelPassedTab->SetActive(true);
    if (endScreenGameStateUpdater) endScreenGameStateUpdater->UpdateEndScreenWithGameState();
    // The last level before the matches is left through the championship congratulation instead.
    if (button && gameData && gameData->userData.level + 1 == gameData->startScoringFromLevel)
        button->SetActive(false);
}

void LevelPassedUI::DeactivateTab() {
    if (levelPassedTab) levelPassedTab->SetActive(false);
    if (leagueProgressTab) leagueProgressTab->SetActive(false);
}

}  // namespace huck

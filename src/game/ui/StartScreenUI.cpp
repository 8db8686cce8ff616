#include "engine/core/Scene.hpp"
#include "game/ui/StartScreenUI.hpp"

#include "game/championship/ChampionshipProgressUI.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ShopScreenUI.hpp"

namespace huck {

void StartScreenUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void StartScreenUI::Activate(bool enabled) {
    if (tapToPlayTab) tapToPlayTab->SetActive(enabled);
    if (enterNameTab) enterNameTab->SetActive(enabled);
    if (shopScreenUI) shopScreenUI->ActivateTab(enabled);
    if (championshipProgressUI)
        championshipProgressUI->DelayedActivateTab(enabled, championshipProgressBarActivationDelay);
    // The league bar is reset and set again whichever way the screen goes.
    if (leagueProgressBarTab) leagueProgressBarTab->SetActive(enabled);
    if (leagueProgressBar) leagueProgressBar->ResetBar();
    Invoke(&StartScreenUI::ActivationStage2, STAGE_TWO_DELAY_SECONDS);
}

void StartScreenUI::ActivationStage2() {
    if (leagueProgressBar && gameData)
        leagueProgressBar->UpdateLeagueStagesSolid(gameData->userData.currentLeaguePos);
}

}  // namespace huck

#include "engine/core/Scene.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"

#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void ChampionshipProgressUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void ChampionshipProgressUI::DelayedActivateTab(bool enabled, float delaySeconds) {
    if (enabled) {
        Invoke(&ChampionshipProgressUI::ActivateTab, delaySeconds);
        return;
    }
    // A showing still pending from a screen that has closed since must not come up over the next.
    CancelInvoke(&ChampionshipProgressUI::ActivateTab);
    if (championshipTab) championshipTab->SetActive(false);
}

void ChampionshipProgressUI::ActivateTab() {
    if (championshipTab) championshipTab->SetActive(true);
    UpdateBar();
}

void ChampionshipProgressUI::UpdateBar() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!current) return;
    const Championship& championship = *current;
    if (progressToWorldCupTab) progressToWorldCupTab->SetActive(!championship.IsWorldCap);
    if (worldCupTab) worldCupTab->SetActive(championship.IsWorldCap);
    if (!progressText) return;
    const int league = gameData->userData.currentLeagueIndex + 1;
    const int leagues = static_cast<int>(championship.Leagues.size());
    progressText->text =
        championship.ChampionshipName + "  " + std::to_string(league) + "/" + std::to_string(leagues);
}

}  // namespace huck

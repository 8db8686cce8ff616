#include "engine/core/Scene.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"

#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void MatchAnnouncementUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void MatchAnnouncementUI::ActivateTabMainAnim(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) {
        matchAnnouncementTab->SetActive(false);  // so showing restarts it
        matchAnnouncementTab->SetActive(enabled);
    }
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(mainAnimKey);
    UpdateAnnouncement();
}

void MatchAnnouncementUI::ActivateTabIdle(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) matchAnnouncementTab->SetActive(enabled);
    UpdateAnnouncement();
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(idleKey);
}

void MatchAnnouncementUI::DeactivateTab() { ActivateTabMainAnim(false); }

void MatchAnnouncementUI::UpdateAnnouncement() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!current) return;
    const Championship& championship = *current;
    if (countyName) {
        countyName->text = championship.ChampionshipName;
        countyName->color = championship.ChampionshipNameColor;
    }
    if (countryFlag && !championship.ChampionshipFlag.stripes.empty())
        countryFlag->color = championship.ChampionshipFlag.stripes.front();
    const League* currentLeague = manager->CurrentLeagueIfAny();
    if (!currentLeague) return;
    const League& league = *currentLeague;
    if (leagueName) {
        leagueName->text = league.LeagueName;
        leagueName->color = league.LeagueNameColor;
    }
    const auto pos = static_cast<std::size_t>(std::max(gameData->userData.currentLeaguePos, 0));
    if (matchName && pos < league.GameNamePreview.size()) {
        matchName->text = league.GameNamePreview[pos];
        if (pos < league.GameNameColorPreview.size()) matchName->color = league.GameNameColorPreview[pos];
    }
}

}  // namespace huck

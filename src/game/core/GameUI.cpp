#include "game/core/GameUI.hpp"

#include "engine/core/Scene.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/GameData.hpp"

namespace huck {

void GameUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void GameUI::ShowTournamentCongratsDelayed() {
    Invoke(&GameUI::ShowTournamentCongrats, TOURNAMENT_CONGRATS_DELAY_SECONDS);
}

void GameUI::ShowTournamentCongrats() {
    if (tournamentCongrats) tournamentCongrats->SetActive(true);
}

void GameUI::HideTournamentCongrats() {
    if (tournamentCongrats) tournamentCongrats->SetActive(false);
}

void GameUI::UpdateScore(bool isPlayerPoint) {
    if (gameData->userData.level >= gameData->startScoringFromLevel && scoreUI)
        scoreUI->UpdateScoreAnimated(isPlayerPoint);
}

}  // namespace huck

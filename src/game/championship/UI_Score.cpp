#include "engine/core/Scene.hpp"
#include "game/championship/UI_Score.hpp"

#include "game/data/GameData.hpp"

namespace huck {

void UI_Score::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void UI_Score::ActivateTab(bool enable) {
    if (scoreUITab) scoreUITab->SetActive(enable);
    ShowFlags();
    if (enable) UpdateFlags();
}

void UI_Score::ShowFlags() {
    if (flagsAreActive) return;
    flagsAreActive = true;
    Fire(playerFlag, "Intro");
    Fire(opponentFlag, "Intro");
}

void UI_Score::HideFlags() {
    flagsAreActive = false;
    Fire(playerFlag, "Outro");
    Fire(opponentFlag, "Outro");
}

void UI_Score::DelayedHideFlags() { Invoke(&UI_Score::HideFlags, HIDE_FLAGS_DELAY_SECONDS); }

void UI_Score::UpdateFlags() {
    if (!gameData) return;
    Fill(playerFlag, gameData->PlayerTeamName(), gameData->userData.playerScore);
    Fill(opponentFlag, gameData->userData.opponentTeamName, gameData->userData.opponentScore);
}

void UI_Score::UpdateScoreAnimated(bool isPlayerFlag) {
    if (!gameData) return;
    const Flag& flag = isPlayerFlag ? playerFlag : opponentFlag;
    const int points = isPlayerFlag ? gameData->userData.playerScore : gameData->userData.opponentScore;
    if (flag.scoreText) flag.scoreText->text = std::to_string(points);
    if (flag.scoreAnimator) flag.scoreAnimator->SetTrigger("Pop");
}

void UI_Score::Fire(const Flag& flag, const char* trigger) {
    // A hidden flag's animator would keep the trigger for its next showing; the flag comes in then.
    if (flag.flagAnimator && flag.flagAnimator->isActiveAndEnabled()) flag.flagAnimator->SetTrigger(trigger);
}

void UI_Score::Fill(const Flag& flag, const std::string& name, int points) {
    if (flag.teamName) flag.teamName->text = engine::Text::ToUpper(name);
    if (flag.scoreText) flag.scoreText->text = std::to_string(points);
}

}  // namespace huck

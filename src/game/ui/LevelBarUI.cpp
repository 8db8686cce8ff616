#include "engine/core/Scene.hpp"
#include "game/ui/LevelBarUI.hpp"

#include <glm/common.hpp>

#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/ui/FillFraction.hpp"

namespace huck {

void LevelBarUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LevelBarUI::Update() {
    if (gameData && gameData->isPlaying && gameData->CurrentFrisbee)
        UpdateProgress(gameData->LevelProgress());
}

void LevelBarUI::ActivateTab(bool enable) {
    if (levelBarTab) levelBarTab->SetActive(enable);
}

void LevelBarUI::DeactivateTab() { ActivateTab(false); }

void LevelBarUI::StartLevelReset() {
    if (currentLevel && gameData) currentLevel->text = levelWord + std::to_string(gameData->userData.level);
    UpdateProgress(0.0f);
}

// A disc pushed back behind the start (or a progress not yet measured) reads as the start.
void LevelBarUI::UpdateProgress(float progress) {
    if (progressStripe) progressStripe->fillAmount = FillFraction(progress);
    UpdateFrisbeePosition(progress);
}

void LevelBarUI::UpdateFrisbeePosition(float progress) {
    if (!frisbee || !startPoint || !finishPoint) return;
    frisbee->SetLocalPosition(
        glm::mix(startPoint->localPosition(), finishPoint->localPosition(), FillFraction(progress)));
}

void LevelBarUI::LevelPassed() {
    if (progressStripe) progressStripe->fillAmount = 1.0f;
}

}  // namespace huck

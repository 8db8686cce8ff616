/*
 * Shows or hides the panel for the next section and copies the saved opening progress into its bar
 * and percentage, refreshing them on each showing.
 */
#include "game/shop/UI_ShopSectionUnlockCondition.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void UI_ShopSectionUnlockCondition::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void UI_ShopSectionUnlockCondition::ActivateTab(bool enable) {
    if (conditionTab) conditionTab->SetActive(enable);
    if (enable) UpdateCondition();
}

void UI_ShopSectionUnlockCondition::UpdateCondition() {
    // Clamped so the bar and text stay within 0 to 100%; without game data both show zero.
    const float progress = gameData ? std::clamp(gameData->userData.sectionUnlockProgress, 0.0f, 1.0f) : 0.0f;
    if (percentLoadBar) percentLoadBar->fillAmount = progress;
    if (percentText) percentText->text = std::to_string(static_cast<int>(progress * 100.0f + 0.001f)) + percentSufix;
}

}  // namespace huck

#include "engine/core/Scene.hpp"
#include "game/ui/RewardScreenUI.hpp"

#include "game/data/GameData.hpp"
#include "game/ui/FillFraction.hpp"

namespace huck {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void RewardScreenUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void RewardScreenUI::ActivateTab(bool enable) {
    SetShown(rewardTab.Get(), enable);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(enable ? animationKey : idleKey);
    }
    if (!enable) return;
    if (gameData) UpdateProgress(gameData->userData.sectionUnlockProgress);
    SetShown(nextGameButton.Get(), false);
    SetShown(shopNowButton.Get(), false);
    SetShown(rewardIncrementingButton.Get(), true);
    SetShown(noThanksButton.Get(), true);
}

void RewardScreenUI::UpdateProgress(float progress) {
    const float p = FillFraction(progress);
    if (barProgress) barProgress->fillAmount = p;
    if (barProgressPercent)
        barProgressPercent->text = std::to_string(static_cast<int>(p * 100.0f)) + barProgressSufix;
}

}  // namespace huck

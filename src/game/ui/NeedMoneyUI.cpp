#include "engine/core/Scene.hpp"
#include "game/ui/NeedMoneyUI.hpp"

#include "game/data/GameData.hpp"

namespace huck {

void NeedMoneyUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void NeedMoneyUI::ActivateTab() {
    if (needMoneyTab) needMoneyTab->SetActive(true);
}

void NeedMoneyUI::DeactivateTab() {
    if (needMoneyTab) needMoneyTab->SetActive(false);
}

void NeedMoneyUI::UpdateNeedMoney(int money) {
    if (needMoneyText) needMoneyText->text = "$" + std::to_string(money);
}

}  // namespace huck

#include "engine/core/Scene.hpp"
#include "game/ui/MoneyUI.hpp"

#include "game/data/GameData.hpp"
#include "game/ui/AppearAnimScript.hpp"

namespace huck {

void MoneyUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void MoneyUI::Start() { ShowText(); }

void MoneyUI::ActivateTab(bool enable) {
    if (moneyTab) moneyTab->SetActive(enable);
    if (enable) ShowText();
}

void MoneyUI::UpdateMoneyCount() {
    ShowText();
    if (moneyPopUp) moneyPopUp->AppearAnim();
}

void MoneyUI::ShowText() {
    if (moneyText && gameData) moneyText->text = moneyPrefix + std::to_string(gameData->userData.money);
}

}  // namespace huck

#include "game/shop/UI_ShopScreen.hpp"

namespace huck {

void UI_ShopScreen::ActivateTab(bool enable) {
    if (shopTab) shopTab->SetActive(enable);
}

void UI_ShopScreen::RewardedOpening() { ActivateTab(true); }

}  // namespace huck

/*
 * Shows or hides the shop's tab, if one is set.
 */
#include "game/shop/ShopScreenUI.hpp"

namespace huck {

void ShopScreenUI::ActivateTab(bool enable) {
    if (shopButtonTab) shopButtonTab->SetActive(enable);
}

}  // namespace huck

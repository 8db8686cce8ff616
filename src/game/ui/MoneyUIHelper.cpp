/*
 * Passes a refresh on to the MoneyUI looked up in Awake; if there is none, the call does nothing.
 */
#include "game/ui/MoneyUIHelper.hpp"

#include "engine/core/Scene.hpp"
#include "game/ui/MoneyUI.hpp"

namespace huck {

void MoneyUIHelper::Awake() {
    if (!moneyUI) moneyUI = FindObjectOfType<MoneyUI>();
}

void MoneyUIHelper::UpdateMoneyCount() {
    if (moneyUI) moneyUI->UpdateMoneyCount();
}

}  // namespace huck

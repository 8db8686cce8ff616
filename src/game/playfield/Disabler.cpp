/*
 * Enabling starts a timer that hides `tab`; a tap hides it sooner.
 */
#include "game/playfield/Disabler.hpp"

#include "game/settings/HapticManager.hpp"

namespace huck {

void Disabler::OnEnable() {
    HapticManager::HapticTap();
    DelayedDisable();
}

void Disabler::DelayedDisable() { Invoke(&Disabler::Disable, disableTimer); }

void Disabler::Disable() {
    // Drops the pending timer, so it cannot cut the next showing short.
    CancelInvoke();
    if (tab) tab->SetActive(false);
}

void Disabler::DisableOnTap() {
    HapticManager::HapticTap();
    Disable();
}

}  // namespace huck

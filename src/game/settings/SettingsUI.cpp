/*
 * Opens and closes the settings gear and bar and passes setting changes on to the switches.
 * settingsShowed mirrors whether the bar is open.
 */
#include "game/settings/SettingsUI.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "game/settings/SoundButton.hpp"
#include "game/settings/VibrationButton.hpp"

namespace huck {

void SettingsUI::Awake() {
    // A reference set beforehand is kept.
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void SettingsUI::ActivateTab() {
    if (settingsTab) settingsTab->SetActive(true);
}

void SettingsUI::DeactivateTab() {
    if (settingsTab) settingsTab->SetActive(false);
    // Resets settingsShowed as well, so the next gear tap opens the bar.
    HideSettings();
}

void SettingsUI::DelayedActivateTab() { Invoke(&SettingsUI::ActivateTab, ACTIVATE_DELAY_SECONDS); }

void SettingsUI::ShowSettings() {
    // Toggles despite its name; HideSettings is the call that surely closes.
    const bool wasShown = settingsShowed;
    settingsShowed = !settingsShowed;
    if (settingsBar) settingsBar->SetActive(!wasShown);
}

void SettingsUI::HideSettings() {
    settingsShowed = false;
    if (settingsBar) settingsBar->SetActive(false);
}

void SettingsUI::UpdateSoundButton() {
    if (soundButton) soundButton->UpdateButton();
}

void SettingsUI::UpdateVibrationButton() {
    if (vibrationButton) vibrationButton->UpdateButton();
}

}  // namespace huck

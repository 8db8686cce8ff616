#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace huck {

class GameData;
class SoundButton;
class VibrationButton;

// The settings panel: the gear's area (settingsTab), shown on the start screen and after a level,
// and the bar with the sound and vibration switches that the gear opens and closes. It sits on an
// object that stays active, so a delayed showing of the gear runs while the gear is hidden.
class SettingsUI final : public engine::Component, public ScreenPanel {
public:
    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float ACTIVATE_DELAY_SECONDS = 2.0f;  // game time

    engine::Ref<engine::GameObject> settingsTab;
    engine::Ref<engine::GameObject> settingsBar;
    engine::Ref<SoundButton> soundButton;
    engine::Ref<VibrationButton> vibrationButton;
    bool settingsShowed = false;
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;

    void ActivateTab();
    // Hides the gear and closes the bar, so the gear comes back alone.
    void DeactivateTab();
    void DelayedActivateTab();
    // The gear: opens the bar when it was closed, closes it when it was open.
    void ShowSettings();
    void HideSettings();
    // After the switch's setting was flipped and saved.
    void UpdateSoundButton();
    void UpdateVibrationButton();
};

}  // namespace huck

/*
 * Turns the game's static haptic calls into patterns on the scene's haptics service. Awake stores
 * the vibration setting in a static Ref, and the cues pass through Play, which checks the switch
 * first.
 */
#include "game/settings/HapticManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"
#include "game/data/VibrationSetting.hpp"

namespace huck {

// Shared by the whole program, so the manager that woke last decides which setting counts.
engine::Ref<engine::Component> HapticManager::gameData;

void HapticManager::Awake() {
    auto* setting = FindObjectOfType<VibrationSetting>();
    gameData = dynamic_cast<engine::Component*>(setting);
    if (!gameData) engine::Log::Warning("haptics", "no data hub in the scene: haptic cues stay off");
}

bool HapticManager::VibrationOn() {
    const auto* setting = dynamic_cast<const VibrationSetting*>(gameData.Get());
    // False before Awake and after the hub is gone, as the cast of null gives null.
    return setting && setting->Vibration();
}

void HapticManager::Play(engine::HapticPattern pattern) {
    // Also guards the next statement: past this check gameData is known to be non-null.
    if (!VibrationOn()) return;
    // The cue goes to the haptics of the scene the setting lives in.
    gameData.Get()->scene().services().haptics().Play(pattern);
}

void HapticManager::HapticTap() { Play(engine::HapticPattern::LightImpact); }
void HapticManager::HapticMedium() { Play(engine::HapticPattern::MediumImpact); }
void HapticManager::HapticHeavy() { Play(engine::HapticPattern::HeavyImpact); }
void HapticManager::HapticLevelPassed() { Play(engine::HapticPattern::Success); }
void HapticManager::HapticGameOver() { Play(engine::HapticPattern::Failure); }
void HapticManager::HapticSuperLight() { Play(engine::HapticPattern::Selection); }

}  // namespace huck

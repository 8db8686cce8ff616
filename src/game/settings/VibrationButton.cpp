/*
 * Keeps the vibration symbol in step with the saved setting, either at once when enabled or by a
 * fade after a tap. Both ways read the setting from the game data, and a missing game data object
 * counts as off. The setting has to be flipped before the fade is started, because the routine
 * picks its target once, at its beginning.
 */
#include "game/settings/VibrationButton.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void VibrationButton::OnEnable() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    UpdateButtonOnStart();
}

void VibrationButton::UpdateButtonOnStart() {
    if (gameData && gameData->Vibration())
        VibrationOn();
    else
        VibrationOff();
}

void VibrationButton::VibrationOn() {
    if (!vibrationImageForw) return;
    vibrationImageForw->picture = vibrationOnSprite;
    vibrationImageForw->color = vibrationForwOnColor;
}

void VibrationButton::VibrationOff() {
    if (!vibrationImageForw) return;
    vibrationImageForw->picture = vibrationOffSprite;
    vibrationImageForw->color = vibrationForwOffColor;
}

void VibrationButton::UpdateButton() {
    // The running fade is stopped first, so two routines never write the colour in the same frame.
    StopRoutine(processTapCoroutine);
    processTapCoroutine = StartRoutine(ProcessTapCoroutine());
    // With no routine to carry the fade, the final look is set directly.
    if (!processTapCoroutine) UpdateButtonOnStart();
}

engine::Routine VibrationButton::ProcessTapCoroutine() {
    float t = 0.0f;
    const glm::vec4 from = vibrationImageForw ? vibrationImageForw->color : glm::vec4(1.0f);
    const bool on = gameData && gameData->Vibration();
    const glm::vec4 to = on ? vibrationForwOnColor : vibrationForwOffColor;
    if (vibrationImageForw) vibrationImageForw->picture = on ? vibrationOnSprite : vibrationOffSprite;
    while (t < animTimer) {
        t += Time().deltaTime;
        // With animTimer 0.5 and a frame of 0.1 s, the first pass mixes in 0.2 of the target. The
        // clamp holds the last pass, where t can run past the end, at 1.
        if (vibrationImageForw)
            vibrationImageForw->color = glm::mix(from, to, std::clamp(t / animTimer, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // Sets the exact target, also when animTimer is 0 or less and the loop never runs.
    if (vibrationImageForw) vibrationImageForw->color = to;
}

}  // namespace huck

/*
 * Shows the sound setting on its switch. Enabling the object applies the look at once, while
 * UpdateButton, called after the setting changed, fades to it in a routine.
 */
#include "game/settings/SoundButton.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/data/GameData.hpp"

namespace huck {

// Runs at each opening of the bar, so a change made while it was closed shows immediately.
void SoundButton::OnEnable() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    UpdateButtonOnStart();
}

void SoundButton::UpdateButtonOnStart() {
    // Without game data the switch shows as off.
    if (gameData && gameData->Sound())
        SoundOn();
    else
        SoundOff();
}

void SoundButton::SoundOn() {
    if (soundImageBack) soundImageBack->color = soundBackOnColor;
    if (soundImageForw) {
        soundImageForw->picture = soundOnSprite;
        soundImageForw->color = soundForwOnColor;
    }
}

void SoundButton::SoundOff() {
    if (soundImageBack) soundImageBack->color = soundBackOffColor;
    if (soundImageForw) {
        soundImageForw->picture = soundOffSprite;
        soundImageForw->color = soundForwOffColor;
    }
}

void SoundButton::UpdateButton() {
    // Stops a fade still running, so two routines never write the colours at once.
    StopRoutine(processTapCoroutine);
    processTapCoroutine = StartRoutine(ProcessTapCoroutine());
    // A hidden switch runs no fade: it takes the new look at once.
    if (!processTapCoroutine) UpdateButtonOnStart();
}

engine::Routine SoundButton::ProcessTapCoroutine() {
    float t = 0.0f;
    // Starts from the present colours, so a quick second tap turns the fade around without a jump.
    const glm::vec4 backFrom = soundImageBack ? soundImageBack->color : glm::vec4(1.0f);
    const glm::vec4 forwFrom = soundImageForw ? soundImageForw->color : glm::vec4(1.0f);
    const bool on = gameData && gameData->Sound();
    const glm::vec4 backTo = on ? soundBackOnColor : soundBackOffColor;
    const glm::vec4 forwTo = on ? soundForwOnColor : soundForwOffColor;
    // The picture changes at once; just the colours fade.
    if (soundImageForw) soundImageForw->picture = on ? soundOnSprite : soundOffSprite;
    while (t < animTimer) {
        t += Time().deltaTime;
        // The last step may overshoot animTimer, so k is held at 1.
        const float k = std::clamp(t / animTimer, 0.0f, 1.0f);
        if (soundImageBack) soundImageBack->color = glm::mix(backFrom, backTo, k);
        if (soundImageForw) soundImageForw->color = glm::mix(forwFrom, forwTo, k);
        co_await engine::NextFrame();
    }
    // Sets the exact end colours, also when animTimer is zero and the loop never runs.
    if (soundImageBack) soundImageBack->color = backTo;
    if (soundImageForw) soundImageForw->color = forwTo;
}

}  // namespace huck

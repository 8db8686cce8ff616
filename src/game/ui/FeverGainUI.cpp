#include "engine/core/Scene.hpp"
#include "game/ui/FeverGainUI.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Transform.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/FillFraction.hpp"

namespace huck {

void FeverGainUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (feverPopObject) startPopUpScale = feverPopObject->transform().localScale();
}

void FeverGainUI::Update() {
    if (!gameData) return;
    if (!gameData->IsLastThrowWasFeverThrow) {
        UpdateCircle(gameData->FeverProgression);
        return;
    }
    const float whole = gameData->DistanceFromCurrentStickmanToFeverNextStickman();
    UpdateFlame(whole > 0.0f ? gameData->DistanceFromFrisbeeToFeverNextStickman() / whole : 0.0f);
}

void FeverGainUI::ActivateTab() {
    if (feverGainTab) feverGainTab->SetActive(true);
    if (feverTab) feverTab->SetTrigger(arriveKey);
}

void FeverGainUI::DeactivateTab() {
    // A hidden gauge has nothing to send out (its animator would keep the trigger for its next showing).
    if (feverTab && feverTab->isActiveAndEnabled()) feverTab->SetTrigger(removeKey);
}

void FeverGainUI::PopUpFever() {
    StopRoutine(popRoutine);
    popRoutine = StartRoutine(PopUpCoroutine());
}

void FeverGainUI::StopPopUp() {
    StopRoutine(popRoutine);
    if (feverPopObject) feverPopObject->transform().SetLocalScale(startPopUpScale);
}

void FeverGainUI::GainToOn() {
    StopPopUp();
    UpdateCircle(1.0f);
    if (feverGainAnimator) feverGainAnimator->SetTrigger(gainToOnKey);
}

void FeverGainUI::OnToGain() {
    if (feverGainAnimator) feverGainAnimator->SetTrigger(OnToGainKey);
}

void FeverGainUI::UpdateCircle(float progress) {
    if (blueCircle) blueCircle->fillAmount = FillFraction(progress);
}

void FeverGainUI::UpdateFlame(float progress) {
    if (redFlame) redFlame->fillAmount = FillFraction(progress);
}

engine::Routine FeverGainUI::PopUpCoroutine() {
    const glm::vec3 from = startPopUpScale * popModifier;
    float t = 0.0f;
    while (true) {
        t += Time().deltaTime;
        if (feverPopObject)
            feverPopObject->transform().SetLocalScale(
                glm::mix(from, startPopUpScale, popTimer > 0.0f ? std::min(t / popTimer, 1.0f) : 1.0f));
        co_await engine::NextFrame();
        if (t >= popTimer) break;
    }
    if (feverPopObject) feverPopObject->transform().SetLocalScale(startPopUpScale);
}

}  // namespace huck

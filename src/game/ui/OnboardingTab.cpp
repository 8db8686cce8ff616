/*
 * Repeats a hand hint in a loop: OnEnable hides the hand and starts a timed wait, StartAnim plays
 * the motion, and the motion's closing event leads back to OnEnable.
 */
#include "engine/core/Scene.hpp"
#include "game/ui/OnboardingTab.hpp"

#include "game/data/GameData.hpp"

namespace huck {

void OnboardingTab::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    RegisterAnimationEvent("HandShowed", &OnboardingTab::HandShowed);
}

void OnboardingTab::OnEnable() {
    EndAnim();
    // A wait left from an earlier showing is stopped, so that two waits never start the hand
    // separately.
    StopRoutine(handRoutine);
    handRoutine = StartRoutine(HandCoroutine());
}

void OnboardingTab::StartAnim() {
    if (hand) hand->SetActive(true);
    if (animator) {
        animator->SetEnabled(true);
        animator->Restart();
    }
}

void OnboardingTab::EndAnim() {
    if (hand) hand->SetActive(false);
    if (animator) animator->SetEnabled(false);
}

void OnboardingTab::HandShowed() { OnEnable(); }

engine::Routine OnboardingTab::HandCoroutine() {
    // Missing game data counts as a low level. With the default cap, level 5 waits 1 second and
    // level 6 waits 2.
    const bool lowLevel = !gameData || gameData->userData.level <= levelCap;
    co_await engine::RealSeconds(lowLevel ? animDelayLowLevel : animDelay);
    StartAnim();
}

}  // namespace huck

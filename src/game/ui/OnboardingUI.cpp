/*
 * Shows the hint group at once or after a delay, and hides it on a pointer press, which Update
 * checks for each frame from outside the group.
 */
#include "game/ui/OnboardingUI.hpp"

#include "engine/input/Input.hpp"

namespace huck {

void OnboardingUI::Update() {
    if (onboardingTab && Input().GetPointerDown()) onboardingTab->SetActive(false);
}

void OnboardingUI::ActivateTab() {
    if (onboardingTab) onboardingTab->SetActive(true);
}

void OnboardingUI::DeactivateTab() {
    if (onboardingTab) onboardingTab->SetActive(false);
}

void OnboardingUI::DelayedActivateTab() { Invoke(&OnboardingUI::ActivateTab, DELAYED_ACTIVATION_SECONDS); }

}  // namespace huck

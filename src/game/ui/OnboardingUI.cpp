#include "game/ui/OnboardingUI.hpp"

#include "engine/input/Input.hpp"

namespace huck {

void OnboarindUI::Update() {
    if (onboardingTab && Input().GetPointerDown()) onboardingTab->SetActive(false);
}

void OnboarindUI::ActivateTab() {
    if (onboardingTab) onboardingTab->SetActive(true);
}

void OnboarindUI::DeactivateTab() {
    if (onboardingTab) onboardingTab->SetActive(false);
}

void OnboarindUI::DelayedActivateTab() { Invoke(&OnboarindUI::ActivateTab, DELAYED_ACTIVATION_SECONDS); }

}  // namespace huck

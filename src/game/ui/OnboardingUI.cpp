#include "game/ui/OnboardingUI.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/OnboardingTab.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

OnboardingUI::Parts OnboardingUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                        const engine::AnimationLibrary& animations) {
    using engine::SpriteShape;
    engine::GameObject& host = UiKit::Host(scene, "Onboarding", canvas);
    OnboardingUI& onboarding = host.AddComponent<OnboardingUI>();
    engine::RectTransform& tab = UiKit::Group(scene, "OnboardingTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Label(scene, "Hint", t, "HOLD AND DRAG TO AIM", 62.0f, UiKit::WHITE, UiKit::BOTTOM, {0.0f, 560.0f},
                 {960.0f, 90.0f});
    UiKit::Label(scene, "Hint2", t, "RELEASE TO THROW", 46.0f, {1.0f, 1.0f, 1.0f, 0.85f}, UiKit::BOTTOM,
                 {0.0f, 480.0f}, {900.0f, 64.0f});
    engine::Image& track = UiKit::Box(scene, "Trail", t, {1.0f, 1.0f, 1.0f, 0.0f}, SpriteShape::RoundedRect,
                                      UiKit::BOTTOM, {0.0f, 330.0f}, {560.0f, 18.0f});
    track.cornerRadius = 9.0f;
    engine::Image& hand = UiKit::Box(scene, "Hand", t, UiKit::WHITE, SpriteShape::Hand, UiKit::BOTTOM,
                                     {30.0f, 230.0f}, {210.0f, 210.0f});
    hand.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
    OnboardingTab& hint = tab.gameObject().AddComponent<OnboardingTab>();
    hint.hand = &hand.gameObject();
    hint.animator = &UiKit::Animate(tab.gameObject(), animations, "OnboardingHand");
    tab.gameObject().SetActive(false);
    onboarding.onboardingTab = &tab.gameObject();
    return {&onboarding};
}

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

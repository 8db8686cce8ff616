#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// The how-to-play hint of the play screen: shown when play starts, gone at the first touch.
class OnboardingUI final : public engine::Component {
public:
    static constexpr float DELAYED_ACTIVATION_SECONDS = 1.5f;  // game time

    engine::Ref<engine::GameObject> onboardingTab;  // the onboarding group

    // Any press of the primary pointer hides the whole group.
    void Update() override;

    void ActivateTab();
    void DeactivateTab();
    void DelayedActivateTab();
};

}  // namespace huck

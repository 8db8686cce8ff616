#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// The how-to-play hint of the play screen: shown when play starts, gone at the first touch.
class OnboardingUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        OnboardingUI* onboardingUI = nullptr;
    };
    // The how-to hint: a hand that presses, drags across and lifts over a faint track, under two lines of
    // text; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float DELAYED_ACTIVATION_SECONDS = 1.5f;  // game time

    engine::Ref<engine::GameObject> onboardingTab;  // the onboarding group

    // Any press of the primary pointer hides the whole group.
    void Update() override;

    void ActivateTab();
    void DeactivateTab();
    void DelayedActivateTab();
};

}  // namespace huck

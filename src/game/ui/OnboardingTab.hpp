#pragma once
#include <cstdint>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class GameData;

// The onboarding group's hand: each time the group is shown the hand waits a moment of real time
// (shorter on the first levels), then plays its drag motion; the motion's end (the "HandShowed"
// animation event) hides it and starts the wait again, so the hint repeats until the first touch.
class OnboardingTab final : public engine::Component, public engine::AnimationEventReceiver {
public:
    float animDelay = 2.0f;  // real seconds, above levelCap
    std::int32_t levelCap = 5;
    float animDelayLowLevel = 1.0f;          // real seconds, up to levelCap
    engine::Ref<engine::GameObject> hand;    // the hand picture
    engine::Ref<engine::Animator> animator;  // the hand's motion; found on this object when not set
    engine::Ref<GameData> gameData;

    void Awake() override;
    void OnEnable() override;

    void StartAnim();
    void EndAnim();
    void HandShowed();

private:
    engine::Routine HandCoroutine();
    engine::RoutineHandle handRoutine;
};

}  // namespace huck

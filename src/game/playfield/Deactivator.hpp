#pragma once
#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Component.hpp"

namespace huck {

// Switches its own object off when an animation of the object says so (the event "Deactivate").
class Deactivator final : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Awake() override { RegisterAnimationEvent("Deactivate", &Deactivator::Deactivate); }
    void Deactivate();
};

}  // namespace huck

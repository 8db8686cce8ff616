#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// A panel that hides itself a while after it shows, or at once on a tap; each showing gives a light
// haptic tap and re-arms the timer.
class Disabler final : public engine::Component {
public:
    float disableTimer = 2.0f;  // seconds of game time
    engine::Ref<engine::GameObject> tab;

    void OnEnable() override;
    void DelayedDisable();
    void Disable();
    // The panel's button.
    void DisableOnTap();
};

}  // namespace huck

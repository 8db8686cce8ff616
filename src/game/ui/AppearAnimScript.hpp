#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace huck {

// A small pop-in for UI elements: each time the element is shown (or AppearAnim is called while it
// is shown) it grows from `appearScaleModifierStage0` of its size to `appearScaleModifierStage1`,
// then settles to `appearScaleModifierStage2`, stepping with the physics steps.
class AppearAnimScript final : public engine::Component {
public:
    // The screens' pop-in: a quick grow past full size and back, after `pauseSeconds`.
    static AppearAnimScript& Pop(engine::GameObject& object, float pauseSeconds = 0.0f);

    float appearPause = 0.0f;        // before growing, seconds of game time
    float appearPauseStage1 = 0.0f;  // between the stages, seconds of game time
    float appearTimerStage1 = 1.0f;  // seconds
    float appearTimerStage2 = 0.5f;  // seconds
    float appearScaleModifierStage0 = 0.0f;
    float appearScaleModifierStage1 = 1.2f;
    float appearScaleModifierStage2 = 1.0f;
    glm::vec3 startScale{1.0f};  // the element's own scale, recorded when first shown
    bool inited = false;

    void OnEnable() override;
    // Restarts the animation; on a hidden element it runs when the element is next shown.
    void AppearAnim();

    bool isAnimating() const { return IsRunning(appearRoutine); }

private:
    engine::Routine AppearCoroutine();
    engine::RoutineHandle appearRoutine;
};

}  // namespace huck

/*
 * Scales an element up in two timed stages, using a coroutine. Showing the element records its own
 * scale once and starts the coroutine, and AppearAnim stops a running one before starting the
 * next, so two of them never write the scale at the same time. The scales written are multiples of
 * the recorded one.
 */
#include "game/ui/AppearAnimScript.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace huck {

AppearAnimScript& AppearAnimScript::Pop(engine::GameObject& object, float pauseSeconds) {
    AppearAnimScript& pop = object.AddComponent<AppearAnimScript>();
    pop.appearPause = pauseSeconds;
    pop.appearTimerStage1 = 0.28f;
    pop.appearTimerStage2 = 0.14f;
    pop.appearScaleModifierStage1 = 1.12f;
    return pop;
}

void AppearAnimScript::OnEnable() {
    // A later showing can find the element scaled by an unfinished stage, so its own size is read
    // the first time only.
    if (!inited) {
        startScale = transform().localScale();
        inited = true;
    }
    AppearAnim();
}

void AppearAnimScript::AppearAnim() {
    if (!isActiveAndEnabled()) return;
    StopRoutine(appearRoutine);
    appearRoutine = StartRoutine(AppearCoroutine());
}

engine::Routine AppearAnimScript::AppearCoroutine() {
    transform().SetLocalScale(startScale * appearScaleModifierStage0);
    if (appearPause > 0.0f) co_await engine::Seconds(appearPause);
    struct StageSpec {
        float from, to, seconds, pauseAfter;
    };
    const StageSpec stages[2] = {
        {appearScaleModifierStage0, appearScaleModifierStage1, appearTimerStage1, appearPauseStage1},
        {appearScaleModifierStage1, appearScaleModifierStage2, appearTimerStage2, 0.0f},
    };
    for (const StageSpec& stage : stages) {
        float t = 0.0f;
        do {
            co_await engine::NextPhysicsStep();
            t += Time().fixedDeltaTime;
            // With Pop's values, 0.07 s into the first stage gives k = 0.25 and a factor of 0.25 *
            // 1.12 = 0.28. A stage of no length takes k = 1, which avoids dividing by zero.
            const float k = stage.seconds > 0.0f ? std::min(t / stage.seconds, 1.0f) : 1.0f;
            transform().SetLocalScale(startScale * glm::mix(stage.from, stage.to, k));
        } while (t < stage.seconds);
        if (stage.pauseAfter > 0.0f) co_await engine::Seconds(stage.pauseAfter);
    }
}

}  // namespace huck

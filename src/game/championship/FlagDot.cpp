/*
 * Shows one dot as filled or empty at once, or pops it in by a routine that drives the filled
 * dot's scale. Both ways in stop a running pop first.
 */
#include "game/championship/FlagDot.hpp"

#include <algorithm>

namespace huck {

void FlagDot::Awake() {
    if (activeDot) startScale = activeDot->transform().localScale();
}

void FlagDot::SetStateEnabled(bool enabled) {
    StopRoutine(activateDotCoroutine);
    if (!activeDot) return;
    // A pop cut short leaves the dot partway through its scale, so its own size is put back.
    activeDot->transform().SetLocalScale(startScale);
    activeDot->SetActive(enabled);
}

void FlagDot::EnableAnimated() {
    StopRoutine(activateDotCoroutine);
    if (!activeDot) return;
    activeDot->SetActive(true);
    activateDotCoroutine = StartRoutine(ActvateDotCoroutine());
}

engine::Routine FlagDot::ActvateDotCoroutine() {
    engine::Transform& dot = activeDot->transform();
    const glm::vec3 peak = startScale * scaleModifierAnim;
    const float half = animTimer * 0.5f;
    float t = 0.0f;
    while (t < half) {
        t += Time().deltaTime;
        // The dot grows from nothing to 1.1 times its size in the first 0.25 s with the default
        // values.
        dot.SetLocalScale(peak * std::min(t / half, 1.0f));
        co_await engine::NextFrame();
    }
    t = 0.0f;
    while (t < half) {
        t += Time().deltaTime;
        dot.SetLocalScale(peak + (startScale - peak) * std::min(t / half, 1.0f));
        co_await engine::NextFrame();
    }
    dot.SetLocalScale(startScale);
}

}  // namespace huck

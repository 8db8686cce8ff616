/*
 * Changes the game's speed through routines that step the time scale frame by frame. Each public
 * request first stops whatever is running, so only one sequence writes the scale. Aiming and the
 * slow return use a single ramp; throw and fever run an outer sequence that starts an inner ramp
 * down and then one back up.
 */
#include "game/playfield/SlowMotionManager.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Scene.hpp"
#include "game/playfield/ThrowPace.hpp"

namespace huck {

void SlowMotionManager::Awake() {
    if (!gameCamera) gameCamera = FindObjectOfType<ThrowPace>();
}

void SlowMotionManager::Start() { NormalTime(); }

void SlowMotionManager::NormalTime() {
    StopSlowMotion();
    SetTimeScale(1.0f);
}

// Both handles matter: the inner ramp is a routine of its own, started separately from the
// sequence that waits for it.
void SlowMotionManager::StopSlowMotion() {
    Stop(slowMotionCoroutine);
    Stop(localSlowMotionCoroutine);
}

void SlowMotionManager::SlowMotionAiming() {
    StopSlowMotion();
    slowMotionCoroutine = StartRoutine(
        ChangeSlowMotion(slowMotionAimingTimeScale, slowMotionAimingTimeScaleIncrement, slowMotionAimingPause));
}

void SlowMotionManager::SlowMotionOnThrow() {
    StopSlowMotion();
    slowMotionCoroutine = StartRoutine(SlowMotionOnThrowCoroutine());
}

void SlowMotionManager::SlowMotionOnFever() {
    StopSlowMotion();
    slowMotionCoroutine = StartRoutine(SlowMotionOnFeverCoroutine());
}

void SlowMotionManager::NormalTimeSlowly() {
    StopSlowMotion();
    slowMotionCoroutine = StartRoutine(ChangeSlowMotion(normalTimeScale, normalTimeScaleIncrement, normalTimePause));
}

// The step shrinks with the scale: from 1 toward 0.03 with increment 0.005, the first step is
// 0.025 and gives 0.975, the next is 0.0245. The result is not clamped to the target, so the last
// step may pass it.
float SlowMotionManager::RampStep(float scale, float target, float increment) {
    const float step = increment + scale * PROPORTIONAL_STEP;
    if (scale > target) return std::max(scale - step, 0.0f);
    if (scale < target) return scale + step;
    return scale;
}

engine::Routine SlowMotionManager::ChangeSlowMotion(float timeScale, float increment, float pause) {
    co_await engine::RealSeconds(pause);
    // Read after the pause, because the direction depends on the scale at that moment. If it
    // already equals the target, nothing changes.
    float s = Time().timeScale;
    if (s > timeScale) {
        do {
            s = RampStep(s, timeScale, increment);
            SetTimeScale(s);
            co_await engine::NextFrame();
        } while (Time().timeScale > timeScale && s > 0.0f);
    } else if (s < timeScale) {
        do {
            s = RampStep(s, timeScale, increment);
            SetTimeScale(s);
            co_await engine::NextFrame();
        } while (Time().timeScale < timeScale);
    }
}

engine::Routine SlowMotionManager::SlowMotionOnThrowCoroutine() {
    return ThrowSequence(slowMotionTimeScale, slowMotionTimeScaleIncrement, slowMotionPause);
}

engine::Routine SlowMotionManager::SlowMotionOnFeverCoroutine() {
    return ThrowSequence(feverSlowMotionTimeScale, feverSlowMotionTimeScaleIncrement, feverSlowMotionPause);
}

engine::Routine SlowMotionManager::ThrowSequence(float slowTarget, float increment, float pause) {
    // A short throw (small factor) is slowed less: its target leans toward normal time.
    const float c = gameCamera ? gameCamera->SpeedModifierCoeff() : 1.0f;
    // With a normal scale of 1, a slow target of 0.2 and a factor of 0.5, the target is 0.6. The
    // clamp keeps factors above 1 from going below the slow target.
    const float target = glm::mix(normalTimeScale, slowTarget, std::clamp(c, 0.0f, 1.0f));
    localSlowMotionCoroutine = StartRoutine(ChangeSlowMotion(target, increment, pause));
    co_await localSlowMotionCoroutine;
    Stop(localSlowMotionCoroutine);
    localSlowMotionCoroutine = StartRoutine(ChangeSlowMotion(normalTimeScale, normalTimeScaleIncrement, normalTimePause));
    co_await localSlowMotionCoroutine;
    // The upward ramp can end slightly past its target, so this sets the scale to exactly 1.
    NormalTime();
}

// Scale and physics step are written together to stay in proportion: a scale of 0.5 gives a step
// of 0.01.
void SlowMotionManager::SetTimeScale(float scale) {
    Time().timeScale = scale;
    Time().fixedDeltaTime = scale * NORMAL_FIXED_DELTA;
}

void SlowMotionManager::Stop(engine::RoutineHandle& handle) {
    if (IsRunning(handle)) StopRoutine(handle);
    handle = {};
}

}  // namespace huck

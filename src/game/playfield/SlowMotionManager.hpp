#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace huck {

class ThrowPace;

// Owns the game's time scale and the physics step length. Every change is a per-frame ramp that
// starts after a pause in real time; the physics step is always NORMAL_FIXED_DELTA x the scale, so
// the physics keeps 50 steps per real second whatever the scale.
//
// The twelve tuning values come in triples (target scale, pause in real seconds, constant part of
// the per-frame step). The construction defaults are all the same; the scene sets the ones in use.
class SlowMotionManager final : public engine::Component {
public:
    static constexpr float NORMAL_FIXED_DELTA = 0.02f;  // physics step at scale 1, game seconds
    static constexpr float PROPORTIONAL_STEP = 1.0f / 50.0f;  // part of the scale added to each ramp step

    float slowMotionTimeScale = 0.03f;
    float slowMotionPause = 0.4f;  // real seconds
    float slowMotionTimeScaleIncrement = 0.005f;
    float feverSlowMotionTimeScale = 0.03f;
    float feverSlowMotionPause = 0.4f;  // real seconds
    float feverSlowMotionTimeScaleIncrement = 0.005f;
    float slowMotionAimingTimeScale = 0.03f;
    float slowMotionAimingPause = 0.4f;  // real seconds
    float slowMotionAimingTimeScaleIncrement = 0.005f;
    float normalTimeScale = 0.03f;
    float normalTimePause = 0.4f;  // real seconds
    float normalTimeScaleIncrement = 0.005f;
    engine::RoutineHandle slowMotionCoroutine;
    engine::RoutineHandle localSlowMotionCoroutine;
    engine::Ref<ThrowPace> gameCamera;  // the camera's throw-length factor

    void Awake() override;
    void Start() override;  // NormalTime

    // Ends any ramp and sets scale 1 and the normal physics step at once.
    void NormalTime();
    // Stops the running sequence and its inner ramp; the scale stays where it is.
    void StopSlowMotion();
    void SlowMotionAiming();
    void SlowMotionOnThrow();
    void SlowMotionOnFever();
    void NormalTimeSlowly();

    // The ramp: after `pause` real seconds, steps the scale toward `timeScale` once per frame by
    // `increment` + scale / 50 until it has reached or passed it.
    engine::Routine ChangeSlowMotion(float timeScale, float increment, float pause);

    // One ramp step from `scale` toward `target` (never below zero).
    static float RampStep(float scale, float target, float increment);

private:
    engine::Routine SlowMotionOnThrowCoroutine();
    engine::Routine SlowMotionOnFeverCoroutine();
    engine::Routine ThrowSequence(float slowTarget, float increment, float pause);
    void SetTimeScale(float scale);
    void Stop(engine::RoutineHandle& handle);
};

}  // namespace huck

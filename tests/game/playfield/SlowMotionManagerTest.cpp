/*
 * Checks how SlowMotionManager drives the scene's time scale through its aiming, throw and fever
 * sequences and back to normal. A headless runner steps a bare scene holding just a camera and the
 * manager, and the tests read the scale after each frame. Record also checks that the physics step
 * stays at 0.02 times the scale, so slowed time keeps the same number of physics steps per unit of
 * game time. Ramps begin after a pause and run as routines, so a test has to step frames before it
 * can judge them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/playfield/SlowMotionManager.hpp"

using namespace huck;

namespace {

struct SlowMotionFixture : ::testing::Test {
    engine::Scene scene;
    // Declared after the scene because it is constructed with a reference to it.
    engine::HeadlessRunner runner{scene};
    GameCamera* camera = nullptr;
    SlowMotionManager* slow = nullptr;

    void SetUp() override {
        scene.Build([&] {
            camera = &scene.CreateGameObject("Camera").AddComponent<GameCamera>();
            slow = &scene.CreateGameObject("SlowMotion").AddComponent<SlowMotionManager>();
        });
        runner.Step();  // first frame: NormalTime
    }
    float scale() const { return scene.time().timeScale; }
    float step() const { return scene.time().fixedDeltaTime; }

    // Steps frame by frame, recording the scale after each, and checks the physics step follows it.
    std::vector<float> Record(int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            runner.Step();
            scales.push_back(scale());
            EXPECT_FLOAT_EQ(step(), 0.02f * scale()) << "frame " << i;
        }
        return scales;
    }

    // Turns the values into a scene's tuning (the one the game ships is checked in ThrowTuningTest).
    void Tune() {
        slow->slowMotionAimingTimeScale = 0.25f;
        slow->slowMotionAimingPause = 0.2f;
        slow->slowMotionAimingTimeScaleIncrement = 0.02f;
        slow->slowMotionTimeScale = 0.2f;
        slow->slowMotionPause = 0.1f;
        slow->slowMotionTimeScaleIncrement = 0.015f;
        slow->feverSlowMotionTimeScale = 0.15f;
        slow->feverSlowMotionPause = 0.1f;
        slow->feverSlowMotionTimeScaleIncrement = 0.01f;
        slow->normalTimeScale = 1.0f;
        slow->normalTimePause = 0.3f;
        slow->normalTimeScaleIncrement = 0.02f;
    }
};

}  // namespace

TEST_F(SlowMotionFixture, AimingRampWithDefaultsTakes75FramesAfterItsRealTimePause) {
    scene.time().timeScale = 1.0f;
    slow->SlowMotionAiming();
    // 0.4 s of real time at 60 frames per second: 24 frames, the ramp's first step lands on the 24th.
    std::vector<float> pause = Record(23);
    for (float s : pause) EXPECT_EQ(s, 1.0f);
    std::vector<float> ramp = Record(80);
    // Counts the frames in which the scale still changed, up to the first repeated value. The test
    // for zero comes first so that the frame before the first is not read.
    int frames = 0;
    while (frames < static_cast<int>(ramp.size()) && (frames == 0 || ramp[frames] != ramp[frames - 1])) ++frames;
    EXPECT_EQ(frames, 75);
    EXPECT_NEAR(ramp[0], 0.975f, 1e-6f);
    // Each step takes off 0.005 plus a fiftieth of the current scale: 1 - 0.025 = 0.975, then
    // 0.975 - 0.0245 = 0.9505. The steps shrink as time slows.
    EXPECT_NEAR(ramp[1], 0.9505f, 1e-6f);
    EXPECT_NEAR(ramp[74], 0.0247f, 1e-4f);
    EXPECT_EQ(ramp.back(), ramp[74]) << "the aiming scale stays until the next NormalTime";
    slow->NormalTime();
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(step(), 0.02f);
}

TEST_F(SlowMotionFixture, PressShorterThanThePauseNeverSlowsTime) {
    slow->SlowMotionAiming();
    // Shorter than the 0.4 s pause, so the release has to cancel a routine that is still waiting.
    // The 120 frames after it would show a ramp that survived.
    runner.StepSeconds(0.3);
    slow->NormalTime();  // the release
    for (float s : Record(120)) EXPECT_EQ(s, 1.0f);
}

TEST_F(SlowMotionFixture, RampAlreadyAtItsTargetChangesNothing) {
    engine::RoutineHandle ramp = slow->StartRoutine(slow->ChangeSlowMotion(1.0f, 0.005f, 0.1f));
    for (float s : Record(10)) EXPECT_EQ(s, 1.0f);
    EXPECT_FALSE(slow->IsRunning(ramp));
}

TEST_F(SlowMotionFixture, ThrowSequenceTargetBlendsByTheThrowLengthAndEndsInNormalTime) {
    Tune();
    struct Case {
        float c;
        float expectedLowest;  // reached within one step below the blended target
    };
    // The coefficient blends from 1 towards the tuned 0.2 and is capped at 1: 0.5 gives 1 - 0.5 *
    // 0.8 = 0.6, 2 gives the same 0.2 as 1, and 0 leaves time alone.
    for (Case k : {Case{1.0f, 0.2f}, Case{2.0f, 0.2f}, Case{0.5f, 0.6f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(k.c);
        slow->NormalTime();
        camera->speedModifierCoeff = k.c;
        slow->SlowMotionOnThrow();
        std::vector<float> scales = Record(400);
        float lowest = 1.0f;
        for (float s : scales) lowest = std::min(lowest, s);
        if (k.expectedLowest < 1.0f) {
            EXPECT_LE(lowest, k.expectedLowest);
            // The ramp may pass its target by less than one step. For 0.6 a step is 0.015 + 0.012
            // = 0.027, so the lowest scale lies between 0.573 and 0.6.
            EXPECT_GT(lowest, k.expectedLowest - (0.015f + k.expectedLowest / 50.0f) - 1e-4f);
        } else {
            EXPECT_EQ(lowest, 1.0f);
        }
        EXPECT_EQ(scale(), 1.0f);
        EXPECT_EQ(step(), 0.02f);
        EXPECT_FALSE(slow->IsRunning(slow->slowMotionCoroutine));
    }
}

TEST_F(SlowMotionFixture, EveryEntryPointStopsTheRunningSequence) {
    Tune();
    slow->SlowMotionOnFever();
    runner.StepSeconds(0.5);
    ASSERT_LT(scale(), 1.0f);
    const float held = scale();
    slow->StopSlowMotion();
    for (float s : Record(60)) EXPECT_EQ(s, held) << "stopping keeps the scale";
    slow->SlowMotionOnThrow();
    // NormalTime must both lift the held scale to 1 at once and cancel the throw sequence just
    // started. Otherwise its ramp would show up after the 0.1 s pause, well inside the 200 frames.
    slow->NormalTime();  // the level-passed order: throw sequence, then normal time in the same update
    for (float s : Record(200)) EXPECT_EQ(s, 1.0f);
}

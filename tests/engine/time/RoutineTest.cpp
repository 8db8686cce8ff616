/*
 * Steps a scene frame by frame and checks when coroutine routines on a component resume, and what
 * ends them. A routine runs at once up to its first wait; after that the scene resumes it by
 * frame, by game time, by real time, by physics step or when another routine ends. Routines belong
 * to their component, so deactivating or destroying the object stops them. Delayed method calls
 * follow game time and end with the component too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

// Carries one routine for each kind of wait and leaves marks or times behind, from which the tests
// read how far it got.
struct Waiter : Component {
    std::vector<int> marks;
    // Minus one means not resumed yet, as the scene's times do not go below zero.
    double resumedGameTime = -1, resumedRealTime = -1;
    int physicsSteps = 0;
    RoutineHandle handle;

    Routine MarkThenWait() {
        marks.push_back(1);
        co_await NextFrame();
        marks.push_back(2);
        co_await NextFrame();
        marks.push_back(3);
    }
    Routine WaitGame(double s) {
        co_await Seconds(s);
        resumedGameTime = Time().time;
        resumedRealTime = Time().unscaledTime;
    }
    Routine WaitReal(double s) {
        co_await RealSeconds(s);
        resumedGameTime = Time().time;
        resumedRealTime = Time().unscaledTime;
    }
    // Has no end of its own: it hands control back at each wait and runs until it is stopped.
    Routine CountSteps() {
        for (;;) {
            co_await NextPhysicsStep();
            ++physicsSteps;
        }
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(0);
            co_await NextFrame();
        }
    }
    Routine Outer() {
        marks.push_back(10);
        // The inner routine starts right here, so its first mark lands before this wait begins,
        // and mark 11 follows once it has ended.
        co_await StartRoutine(MarkThenWait());
        marks.push_back(11);
    }
    Routine SwitchSelfOff() {
        co_await NextFrame();
        gameObject().SetActive(false);  // stops this very routine once it suspends
        marks.push_back(20);
        co_await NextFrame();
        marks.push_back(21);
    }

    int invoked = 0;
    void Ping() { ++invoked; }
    // Adds 100 so that a call which should have been cancelled cannot be mistaken for Ping's 1.
    void Pong() { invoked += 100; }
};

struct Fixture : ::testing::Test {
    // Must stay first: the runner and the component below are both made from this scene.
    Scene scene;
    HeadlessRunner runner{scene};
    Waiter& w = scene.CreateGameObject("w").AddComponent<Waiter>();
};

}  // namespace

using RoutineTest = Fixture;

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    w.StartRoutine(w.MarkThenWait());
    // Mark 1 is there before any frame has run, because StartRoutine itself runs the routine up to
    // its first wait.
    EXPECT_EQ(w.marks, std::vector<int>{1});
    runner.Step();
    EXPECT_EQ(w.marks, (std::vector<int>{1, 2}));
    runner.Step();
    EXPECT_EQ(w.marks, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, GameSecondsStretchWithTimeScaleRealSecondsDoNot) {
    scene.time().timeScale = 0.25f;
    w.StartRoutine(w.WaitGame(0.5));
    // At a scale of 0.25, half a game second needs 0.5 / 0.25 = 2 s of real time, so 1.95 s are
    // not enough and 2.05 s are.
    runner.StepSeconds(1.95);
    EXPECT_LT(w.resumedGameTime, 0.0) << "0.5 s of game time take 2 s of real time at 0.25";
    runner.StepSeconds(0.1);
    EXPECT_NEAR(w.resumedRealTime, 2.0, 1.0 / 60 + 1e-6);
    // Waits end on a frame boundary, so the result may be one frame late; a frame of 1/60 s adds
    // only 0.25 / 60 s of game time.
    EXPECT_NEAR(w.resumedGameTime, 0.5, 0.25 / 60 + 1e-6);

    Waiter& w2 = scene.CreateGameObject("w2").AddComponent<Waiter>();
    // Real time already stands at about 2 s, so the wait is measured from here.
    const double start = scene.time().unscaledTime;
    w2.StartRoutine(w2.WaitReal(0.5));
    runner.StepSeconds(0.6);
    EXPECT_NEAR(w2.resumedRealTime - start, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, FiftyPhysicsStepsPerRealSecondAtAnyTimeScale) {
    for (float scale : {1.0f, 0.25f, 0.03f}) {
        Scene s;
        HeadlessRunner r(s);
        s.time().timeScale = scale;
        // The physics step shrinks together with the time scale. At 0.25 it is 0.005 s, and the
        // 0.25 s of game time in a real second still hold 50 steps; at 0.03 it is 0.0006 s, again
        // 50.
        s.time().fixedDeltaTime = 0.02f * scale;
        Waiter& counter = s.CreateGameObject("c").AddComponent<Waiter>();
        counter.StartRoutine(counter.CountSteps());
        r.Step(60);
        EXPECT_EQ(s.time().physicsStepCount, 50) << "scale " << scale;
        // One step of slack is allowed for the routine, while the scene's own count above has to
        // be exact.
        EXPECT_NEAR(counter.physicsSteps, 50, 1) << "scale " << scale;
    }
}

TEST_F(RoutineTest, StoppedByDeactivationDestroyAndStopRoutine) {
    w.handle = w.StartRoutine(w.Forever());
    EXPECT_TRUE(w.IsRunning(w.handle));
    w.gameObject().SetActive(false);
    EXPECT_FALSE(w.IsRunning(w.handle));
    // Forever adds a mark on each pass, so an unchanged count over three frames proves that it no
    // longer runs.
    const size_t frozen = w.marks.size();
    runner.Step(3);
    EXPECT_EQ(w.marks.size(), frozen);
    EXPECT_FALSE(w.StartRoutine(w.Forever())) << "an inactive object starts no routines";

    Waiter& d = scene.CreateGameObject("d").AddComponent<Waiter>();
    RoutineHandle h = d.StartRoutine(d.Forever());
    scene.Destroy(d.gameObject());
    runner.Step();
    // Checked after a step, by which time the destruction has taken effect. The count covers the
    // whole scene, so the routine stopped by deactivation must be gone as well.
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
    EXPECT_FALSE(scene.routines().IsRunning(h));

    w.gameObject().SetActive(true);
    w.handle = w.StartRoutine(w.Forever());
    w.StopRoutine(w.handle);
    // StopRoutine also clears the handle passed to it, so the caller is not left with a stale one.
    EXPECT_FALSE(w.handle);
    // Zero here also shows that switching the object back on did not revive the routine stopped
    // earlier.
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMaySwitchOffItsOwnObject) {
    w.StartRoutine(w.SwitchSelfOff());
    runner.Step(3);
    // Switching off does not cut the body short: it runs on to its next wait, so 20 is recorded,
    // and it is never resumed to record 21.
    EXPECT_EQ(w.marks, std::vector<int>{20});
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesWhenItEnds) {
    w.StartRoutine(w.Outer());
    // Both first marks appear without a frame: 10 from the outer routine, then 1 from the inner
    // one it started.
    EXPECT_EQ(w.marks, (std::vector<int>{10, 1}));
    runner.Step(2);
    // Mark 11 comes in the same step as the inner routine's last mark, with no extra frame in
    // between.
    EXPECT_EQ(w.marks, (std::vector<int>{10, 1, 2, 3, 11}));
}

TEST_F(RoutineTest, DelayedCallsRunInGameTimeAndCancel) {
    scene.time().timeScale = 0.5f;
    w.Invoke(&Waiter::Ping, 1.0f);
    w.Invoke(&Waiter::Pong, 1.0f);
    EXPECT_TRUE(w.IsInvoking(&Waiter::Pong));
    // Cancels by method, so the Ping due at the same moment stays scheduled.
    w.CancelInvoke(&Waiter::Pong);
    EXPECT_FALSE(w.IsInvoking(&Waiter::Pong));
    // One game second at half speed takes 2 s of real time: nothing has run after 1.9 s, and Ping
    // has after 2.1 s.
    runner.StepSeconds(1.9);
    EXPECT_EQ(w.invoked, 0);
    runner.StepSeconds(0.2);
    EXPECT_EQ(w.invoked, 1);

    w.Invoke(&Waiter::Ping, 0.1f);
    // The call is still pending at this point and must not reach a component that no longer
    // exists. From here on w must not be used.
    scene.Destroy(w);  // cancelled with its component
    runner.StepSeconds(1.0);
    EXPECT_EQ(scene.FindObjectOfType<Waiter>(), nullptr);
}

/*
 * Checks the slow-motion tuning from its JSON document to its effect on the scene's clock. Load
 * and Parse give a result that tests false on bad input and put the reasons into the errors list,
 * and Apply writes the accepted values into a SlowMotionManager. The first test runs the shipped
 * values frame by frame, and the others feed in small documents to check defaults and messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/core/ThrowTuning.hpp"
#include "game/playfield/SlowMotionManager.hpp"
#include "support/JoinedLines.hpp"

using namespace huck;
using nlohmann::json;

TEST(ThrowTuning, ShippedSlowMotionSlowsAimingToACrawlAndEverySequenceReturnsToNormalTime) {
    std::vector<std::string> errors;
    auto tuning = ThrowTuning::Load(ThrowTuning::DefaultPath(HUCK_ASSETS_DIR), errors);
    ASSERT_TRUE(tuning) << huck_test::JoinedLines(errors);

    engine::Scene scene;
    engine::HeadlessRunner runner(scene);
    SlowMotionManager* slow = nullptr;
    GameCamera* camera = nullptr;
    // The tuning is applied during the build, so the manager holds the shipped values before its
    // first frame runs.
    scene.Build([&] {
        camera = &scene.CreateGameObject("Camera").AddComponent<GameCamera>();
        slow = &scene.CreateGameObject("SlowMotion").AddComponent<SlowMotionManager>();
        tuning->Apply(*slow);
    });
    runner.Step();
    EXPECT_EQ(slow->normalTimeScale, 1.0f);

    // Aiming: a quick flick stays at normal speed, a held aim settles at a crawl that still moves.
    slow->SlowMotionAiming();
    runner.StepSeconds(slow->slowMotionAimingPause * 0.5);
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    runner.StepSeconds(1.5);
    const float crawl = scene.time().timeScale;
    EXPECT_LE(crawl, slow->slowMotionAimingTimeScale);
    EXPECT_GE(crawl, 0.15f);
    // The physics step shrinks with the time scale: at a scale of 0.2 it is 0.004, which keeps the
    // number of physics steps per real second the same.
    EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime, 0.02f * crawl);
    slow->NormalTime();

    // Finish and fever throws slow down clearly, then come back to scale 1 within a few seconds.
    camera->speedModifierCoeff = 1.2f;
    for (bool fever : {false, true}) {
        SCOPED_TRACE(fever);
        fever ? slow->SlowMotionOnFever() : slow->SlowMotionOnThrow();
        float lowest = 1.0f;
        double realSeconds = 0.0;
        // The ten-second cap ends the loop if a sequence never finishes, and the three-second
        // check below then fails instead of the test hanging.
        while (slow->IsRunning(slow->slowMotionCoroutine) && realSeconds < 10.0) {
            runner.Step();
            realSeconds += runner.frameSeconds();
            lowest = std::min(lowest, scene.time().timeScale);
        }
        EXPECT_LE(lowest, 0.2f);
        EXPECT_GT(lowest, 0.0f);
        EXPECT_LT(realSeconds, 3.0);
        EXPECT_EQ(scene.time().timeScale, 1.0f);
        EXPECT_EQ(scene.time().fixedDeltaTime, 0.02f);
    }
}

TEST(ThrowTuning, MissingMembersKeepTheConstructionDefaults) {
    std::vector<std::string> errors;
    // Only one slow-motion value is given, so the others must keep their defaults. The camera
    // section with its member x is accepted without an error.
    auto tuning = ThrowTuning::Parse(json{{"slowMotion", {{"normalTimeScale", 1.0}}}, {"camera", {{"x", 1}}}},
                                     "t.json", errors);
    ASSERT_TRUE(tuning) << huck_test::JoinedLines(errors);
    SlowMotionManager slow;
    tuning->Apply(slow);
    EXPECT_EQ(slow.normalTimeScale, 1.0f);
    EXPECT_EQ(slow.slowMotionAimingTimeScale, 0.03f);
    EXPECT_EQ(slow.normalTimePause, 0.4f);
}

TEST(ThrowTuning, BadValuesAreReportedByFileAndMember) {
    struct Case {
        json doc;
        std::string expected;
    };
    // In the ramp case, steps of 0.2 down from 1.0 reach 0.2, still above the target of 0.002, and
    // the next step lands on 0, which would stop time.
    const std::vector<Case> cases{
        {json::array(), "t.json: a JSON object"},
        {{{"slowMotion", 3}}, "t.json: slowMotion: is number, an object is expected"},
        {{{"slowMotion", {{"slowMotionPause", "long"}}}}, "slowMotion.slowMotionPause: is string"},
        {{{"slowMotion", {{"slowMotionPause", -1}}}}, "slowMotion.slowMotionPause: must lie from"},
        {{{"slowMotion", {{"slowMoTimeScale", 0.5}}}}, "slowMotion.slowMoTimeScale: is not a tuning value"},
        {{{"slowMotion", {{"normalTimeScale", 1.0}, {"slowMotionAimingTimeScale", 0.002},
                           {"slowMotionAimingTimeScaleIncrement", 0.2}}}},
         "slowMotion.slowMotionAimingTimeScale: the ramp toward it would set a time scale of zero"},
        {{{"slowMotion", {{"normalTimeScale", 0.5}, {"slowMotionTimeScale", 0.6}}}},
         "slowMotion.slowMotionTimeScale: lies above normalTimeScale"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so that a message left from an earlier one cannot satisfy
        // the search.
        std::vector<std::string> errors;
        EXPECT_FALSE(ThrowTuning::Parse(c.doc, "t.json", errors)) << c.doc.dump();
        EXPECT_NE(huck_test::JoinedLines(errors).find(c.expected), std::string::npos)
            << huck_test::JoinedLines(errors);
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(ThrowTuning::Load("/nonexistent/tuning.json", errors));
    EXPECT_NE(huck_test::JoinedLines(errors).find("/nonexistent/tuning.json: cannot be opened"),
              std::string::npos);
}

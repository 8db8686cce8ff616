#include <gtest/gtest.h>

#include <string>

#include "game/bot/ScreenPilot.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

class ScreenPilotTest : public huck_test::TempDataFolder {
protected:
    static ScreenPilot& AddPilot(GameSceneRun& run) {
        ScreenPilot* pilot = nullptr;
        run.scene.Build([&] { pilot = &run.scene.CreateGameObject("Pilot").AddComponent<ScreenPilot>(); });
        return *pilot;
    }
};

// Each way a round ends, and the control the pilot presses to play on: continue after a passed
// level, no thanks after a lost one, the congratulation and then the start screen's call after
// level 10.
TEST_F(ScreenPilotTest, PressesTheControlThatPlaysOnAfterEachEndOfRound) {
    struct Case {
        const char* what;
        int level;
        void (GameCore::*end)();
        int levelAfter;
        int levelsPassed;
    };
    const Case cases[] = {
        {"level passed", 3, &GameCore::LevelPassed, 4, 1},
        {"round lost", 4, &GameCore::GameOver, 4, 0},
        {"level 10 passed, into the championships", 10, &GameCore::LevelPassed, 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSceneRun::SaveLevel(*services, c.level);
        GameSceneRun run{*services};
        ASSERT_TRUE(run.built);
        ScreenPilot& pilot = AddPilot(run);
        run.Start();
        ASSERT_TRUE(run.data->isPlaying);
        const int attempts = run.data->userData.attempt;
        (run.core->*c.end)();
        run.StepUntil([&] { return !run.data->isPlaying; }, 1.0, "the round did not end");
        run.StepUntil([&] { return run.data->isPlaying; }, 15.0, "the pilot never played on");
        EXPECT_EQ(run.data->userData.level, c.levelAfter);
        EXPECT_EQ(pilot.levelsPassed(), c.levelsPassed);
        if (c.levelsPassed == 0) {
            EXPECT_EQ(run.data->userData.attempt, attempts + 1);
        }
        EXPECT_FALSE(GameSceneRun::Shown(run.ui->levelPassedUI->levelPassedTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(run.ui->gameOverUI->gameOverTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(run.ui->startScreenUI->tapToPlayTab.Get()));
    }
}

// A person looks before pressing: nothing is pressed until the control has stood still for the
// pause, and nothing at all while a round is played.
TEST_F(ScreenPilotTest, WaitsItsPauseOnASettledControlAndLeavesTheRoundAlone) {
    GameSceneRun::SaveLevel(*services, 12);  // a match level: the start screen waits for the call
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    ScreenPilot& pilot = AddPilot(run);
    pilot.pauseSeconds = 2.0f;
    run.Start();
    engine::GameObject& start = *run.ui->startScreenUI->tapToPlayTab;
    ASSERT_TRUE(start.activeInHierarchy());
    run.StepSeconds(1.5);
    EXPECT_FALSE(run.data->isPlaying) << "pressed before its pause";
    run.StepUntil([&] { return run.data->isPlaying; }, 5.0, "the pilot never made the call");
    EXPECT_FALSE(start.activeInHierarchy());

    run.StepSeconds(3.0);
    EXPECT_TRUE(run.data->isPlaying);
    EXPECT_FALSE(run.data->isAiming) << "the pilot touched the field during the round";
    EXPECT_EQ(pilot.levelsPassed(), 0);
}

}  // namespace
}  // namespace huck

#include <algorithm>
#include <gtest/gtest.h>

#include <string>

#include "game/bot/ScreenPilot.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/ui/RewardScreenUI.hpp"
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

// With money enough on a start screen the pilot goes shopping first: one random item unlocked and
// worn, then back and on to play. Switched off, it plays at once.
TEST_F(ScreenPilotTest, AShopperSpendsWhatItCanBeforeItPlaysOn) {
    for (const bool shopping : {false, true}) {  // the first run leaves the outfit files as they were
        SCOPED_TRACE(shopping ? "shopping" : "not shopping");
        GameSceneRun::SaveRecord(*services, [](UserData& u) {
            u.level = 12;
            u.money = 400;
        });
        GameSceneRun run{*services};
        ASSERT_TRUE(run.built);
        ScreenPilot& pilot = AddPilot(run);
        pilot.shopping = shopping;
        run.Start();
        run.StepUntil([&] { return run.data->isPlaying; }, 30.0, "the pilot never played on");
        const auto& body = *run.data->UserClothingState()->Body;
        const int unlocked = static_cast<int>(std::count(body.UnlockedItemIndex.begin(), body.UnlockedItemIndex.end(), true));
        if (shopping) {
            EXPECT_EQ(unlocked, 2);
            EXPECT_NE(body.ItemIndex, 0) << "the new item is worn";
            EXPECT_EQ(run.data->Money(), 400 - run.ui->shopScreeUI->prices[1]);
        } else {
            EXPECT_EQ(unlocked, 1);
            EXPECT_EQ(run.data->Money(), 400);
        }
    }
}

// The reward screen after a won game: a shopper watches its video (one increment of section progress,
// the chosen control pressed only once it has settled), a player who does not shop declines it.
TEST_F(ScreenPilotTest, AShopperWatchesTheRewardVideoAndANonShopperDeclinesIt) {
    services->reachability().SetOnlineOverride(true);
    for (const bool shopping : {false, true}) {
        SCOPED_TRACE(shopping ? "shopping" : "not shopping");
        GameSceneRun::SaveRecord(*services, [](UserData& u) {
            u.level = 12;
            u.sectionUnlockProgress = 0.2f;
        });
        GameSceneRun run{*services};
        ASSERT_TRUE(run.built);
        ScreenPilot& pilot = AddPilot(run);
        pilot.shopping = shopping;
        run.Start();
        run.ui->ActivateRewardScreen();
        run.Step();
        const RewardScreenUI& reward = *run.ui->rewardScreenUI;
        ASSERT_TRUE(GameSceneRun::Shown(reward.rewardTab.Get()));
        run.StepUntil([&] { return !GameSceneRun::Shown(reward.rewardTab.Get()); }, 60.0,
                      "the pilot never left the reward screen");
        const float increment = run.data->UnlockShopSectionsManager()->ProgressIncrement();
        EXPECT_FLOAT_EQ(run.data->SectionUnlockProgress(), shopping ? 0.2f + increment : 0.2f);
    }
    services->reachability().SetOnlineOverride(false);
}

}  // namespace
}  // namespace huck

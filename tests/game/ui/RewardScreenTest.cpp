// The reward screen through the game scene: a video watched on it adds one step of section progress
// and runs the bar; at 100 % the next section opens and the shop is offered with a free item of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/Reachability.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

constexpr int MATCH_LEVEL = 12;

class RewardScreenTest : public huck_test::VideoScreenTest {
protected:
    RewardScreenTest() : VideoScreenTest(0.5f, 2.0f) {}

    // A won match at `progress`, its reward screen open.
    void OpenAt(float progress) {
        GameSceneRun::SaveRecord(*services, [progress](UserData& u) {
            u.level = MATCH_LEVEL;
            u.sectionUnlockProgress = progress;
        });
        run.emplace(*services);
        run->Start();
        run->ui->ActivateRewardScreen();
        run->Step();
        screen = run->ui->rewardScreenUI.Get();
        sections = run->data->UnlockShopSectionsManager().Get();
        // The figures below are for ten videos a section, whatever pacing the shipped shop content sets.
        sections->needGamesToWinToOpen = 10;
    }
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return GameSceneRun::Shown(o.Get()); }
    float StoredProgress() {
        auto stored = SettingsUtils::Load<UserData>(*services, UserData::USER_DATA_KEY);
        return stored ? stored->sectionUnlockProgress : -1.0f;
    }

    RewardScreenUI* screen = nullptr;
    UnlockShopSectionsManager* sections = nullptr;
};

TEST_F(RewardScreenTest, TheVideoPaysOneStepOnceWhicheverOfItsTwoEventsComesLast) {
    for (const bool rewardAfterClose : {false, true}) {
        SCOPED_TRACE(rewardAfterClose ? "closed, then rewarded" : "rewarded, then closed");
        ads->settings().rewardAfterClose = rewardAfterClose;
        OpenAt(0.5f);
        EXPECT_EQ(screen->barProgressPercent->text, "50%");
        run->StepUntil([&] { return ads->IsRewardedVideoAvailable(); }, 5.0, "no video loaded");
        run->Tap(*screen->rewardIncrementingButton);
        ASSERT_TRUE(ads->isShowing());
        run->StepUntil([&] { return ads->phase() == engine::LocalAdNetwork::Phase::EndCard; }, 5.0,
                       "the video never ended");
        EXPECT_FLOAT_EQ(run->data->SectionUnlockProgress(), 0.5f) << "nothing is paid before the close";
        run->Tap(ads->view()->continueButton()->gameObject());
        run->StepSeconds(3.0);
        EXPECT_FLOAT_EQ(run->data->SectionUnlockProgress(), 0.6f);
        EXPECT_FLOAT_EQ(StoredProgress(), 0.6f);
        EXPECT_EQ(screen->barProgressPercent->text, "60%");
        EXPECT_TRUE(Shown(screen->nextGameButton));
        EXPECT_FALSE(Shown(screen->shopNowButton));
        EXPECT_FALSE(Shown(screen->rewardIncrementingButton));
        run.reset();
    }
}

TEST_F(RewardScreenTest, TheBarRunsFromTheOldValueToTheNewWithATapAboutEveryStep) {
    OpenAt(0.5f);
    haptics->ResetCounts();
    screen->RewardedProcessing();
    EXPECT_FALSE(Shown(screen->rewardIncrementingButton));
    EXPECT_FALSE(Shown(screen->noThanksButton));
    run->StepSeconds(0.75);
    const float halfway = screen->barProgress->fillAmount;
    EXPECT_GT(halfway, 0.53f);
    EXPECT_LT(halfway, 0.57f);
    EXPECT_FALSE(Shown(screen->nextGameButton)) << "nothing to press while the bar runs";
    run->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(screen->barProgress->fillAmount, 0.6f);
    EXPECT_TRUE(Shown(screen->nextGameButton));
    // One tap for the payment, then one about every 0.29 s of the 1.5 s run.
    EXPECT_NEAR(haptics->PlayedCount(engine::HapticPattern::LightImpact), 1 + 5, 1);
}

TEST_F(RewardScreenTest, AtOneHundredPercentTheSectionOpensAndTheNextBecomesTheTarget) {
    OpenAt(0.9f);
    ASSERT_EQ(sections->NextUnlockingSection(), 1);
    screen->RewardedProcessing();
    run->StepSeconds(2.0);
    EXPECT_EQ(screen->barProgressPercent->text, "100%");
    EXPECT_TRUE(run->data->UserClothingState()->Shorts->UnlockedState);
    EXPECT_EQ(sections->NextUnlockingSection(), 2) << "the T-shirt is the next target";
    EXPECT_FLOAT_EQ(run->data->SectionUnlockProgress(), 0.0f);
    EXPECT_FLOAT_EQ(StoredProgress(), 0.0f);
    EXPECT_TRUE(Shown(screen->shopNowButton));
    EXPECT_FALSE(Shown(screen->nextGameButton)) << "the delayed next-game button was called off";

    // Shop now: one free item of the opened section, picked and saved.
    run->Tap(*screen->shopNowButton);
    const ClothingItem& shorts = *run->data->UserClothingState()->Shorts;
    int unlocked = 0;
    for (int i = 1; i < 9; ++i) unlocked += shorts.UnlockedItemIndex[static_cast<std::size_t>(i)] ? 1 : 0;
    EXPECT_EQ(unlocked, 1);
    EXPECT_NE(shorts.ItemIndex, 0);
    EXPECT_TRUE(shorts.UnlockedItemIndex[static_cast<std::size_t>(shorts.ItemIndex)]);

    // The next offer shows the next section's progress from 0.
    run->ui->ActivateRewardScreen();
    EXPECT_EQ(screen->barProgressPercent->text, "0%");
}

// The shop reached from the reward screen comes after a passed level: closing it leads to the next
// level's start screen, never back into the level just passed. A visit from the start screen keeps
// the level as it is.
TEST_F(RewardScreenTest, TheShopOpenedAfterAPassedLevelClosesOntoTheNextLevel) {
    OpenAt(0.9f);
    screen->RewardedProcessing();
    run->StepSeconds(2.0);
    run->Tap(*screen->shopNowButton);
    run->StepUntil([&] { return !run->data->LockShop; }, 10.0, "the free unlock never ended");
    run->input->CloseShopButtonPressed();
    run->Step();
    EXPECT_EQ(run->data->userData.level, MATCH_LEVEL + 1);
    EXPECT_TRUE(Shown(run->ui->startScreenUI->tapToPlayTab)) << "the start screen waits for play";

    run->input->ShopButtonPressed();
    run->input->CloseShopButtonPressed();
    run->Step();
    EXPECT_EQ(run->data->userData.level, MATCH_LEVEL + 1) << "a visit from the start screen moves nothing on";
}

TEST_F(RewardScreenTest, TenStepsFromNothingOpenASection) {
    OpenAt(0.0f);
    for (int i = 0; i < 10; ++i) {
        screen->RewardedProcessing();
        run->StepSeconds(2.0);
    }
    EXPECT_EQ(sections->NextUnlockingSection(), 2) << "0.1 added ten times reaches 1";
    EXPECT_TRUE(Shown(screen->shopNowButton));
}

}  // namespace
}  // namespace huck

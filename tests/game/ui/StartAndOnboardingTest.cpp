/*
 * Steps the whole game scene headless to check the first screens a player meets: the hand hint,
 * the team name field and the wait for a tap. Each test stores a progress record first, because
 * the scene reads it while loading, then builds the run, calls Start for the first frame and feeds
 * queued touches or keys. Input is followed by a step before its effect is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.hpp"
#include "game/core/GameUI.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "game/ui/EnterNameUI.hpp"
#include "game/ui/OnboardingTab.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

class StartAndOnboardingTest : public huck_test::TempDataFolder {};

TEST_F(StartAndOnboardingTest, TheHandFirstShowsAfterItsRealTimeDelayAndAnyTouchHidesTheHint) {
    struct Case {
        int level;
        double delaySeconds;  // real time
    };
    // Level 3 waits 1 s and level 8 waits 2 s; each case gets a freshly built scene over the same
    // data folder.
    for (const Case c : {Case{3, 1.0}, Case{8, 2.0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameSceneRun::SaveLevel(*services, c.level);
        GameSceneRun run{*services};
        run.Start();
        // At 0.25 a wait counted in game time would take 4 s at level 3, missing the tolerance
        // below, and 8 s at level 8, past the 5 s limit.
        run.scene.time().timeScale = 0.25f;  // game time would stretch a game-time wait fourfold
        engine::GameObject& tab = *run.ui->onboardingUI->onboardingTab;
        OnboardingTab& hint = *tab.GetComponent<OnboardingTab>();
        ASSERT_TRUE(tab.activeInHierarchy());
        const double shownAt = run.scene.time().unscaledTime;
        run.StepUntil([&] { return hint.hand->activeSelf(); }, 5.0, "the hand never showed");
        // The tolerance is 0.025 s, since the hand can only appear on a frame boundary.
        EXPECT_NEAR(run.scene.time().unscaledTime - shownAt, c.delaySeconds, 1.5 / 60.0);
        EXPECT_TRUE(hint.animator->enabled());

        // The motion's end hides the hand and waits again before the next showing.
        hint.HandShowed();
        EXPECT_FALSE(hint.hand->activeSelf());
        run.StepSeconds(c.delaySeconds + 0.05);
        EXPECT_TRUE(hint.hand->activeSelf());

        run.scene.input().QueuePointerDown({540.0f, 300.0f});
        run.Step();
        // Checked before the release is queued, so the press alone must close the hint.
        EXPECT_FALSE(tab.activeSelf());
        run.scene.input().QueuePointerUp({540.0f, 300.0f});
        run.Step();
    }
}

TEST_F(StartAndOnboardingTest, TheNameFieldRenamesTheTeamAndIgnoresAnEmptyName) {
    GameSceneRun::SaveRecord(*services, [](UserData& u) {
        u.level = 11;
        u.playerTeamName = "OWLS";
    });
    GameSceneRun run{*services};
    run.Start();
    StartScreenUI& start = *run.ui->startScreenUI;
    // Shown is false for a null object too, so this stops the test before the dereference below.
    ASSERT_TRUE(GameSceneRun::Shown(start.enterNameTab.Get()));
    EnterNameUI& enter = *start.enterNameTab->GetComponent<EnterNameUI>();
    engine::InputField& field = *enter.inputTextField;
    EXPECT_EQ(field.text(), "OWLS");  // the stored name on the first frame

    run.Tap(field.gameObject());
    ASSERT_TRUE(field.isFocused());
    for (int i = 0; i < 4; ++i) {
        run.scene.input().QueueKeyDown(engine::KeyCode::Backspace);
        run.Step();
        // The release between presses makes each Backspace a separate key press.
        run.scene.input().QueueKeyUp(engine::KeyCode::Backspace);
        run.Step();
    }
    EXPECT_EQ(field.text(), "");
    // The four deletions pass through OWL, OW and O to nothing; each non-empty step renames the
    // team, so O is what remains.
    EXPECT_EQ(run.data->PlayerTeamName(), "O");  // the last name that was not empty
    run.scene.input().QueueText("Eagles");
    run.Step();
    EXPECT_EQ(run.data->PlayerTeamName(), "Eagles");
    // Reads the record back from storage, as the rename must be saved without any further call.
    const auto stored = SettingsUtils::Load<UserData>(*services, UserData::USER_DATA_KEY);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->playerTeamName, "Eagles");

    // Bypasses the field, so the refusal of an empty name is checked in the input handler itself.
    run.input->ChangePlayerTeamName("");
    EXPECT_EQ(run.data->PlayerTeamName(), "Eagles");
}

TEST_F(StartAndOnboardingTest, AtAMatchLevelTheStartScreenWaitsForATap) {
    GameSceneRun::SaveLevel(*services, 11);
    GameSceneRun run{*services};
    run.Start();
    // Ten untouched frames show that play does not begin by itself.
    run.Step(10);
    EXPECT_FALSE(run.data->isPlaying);
    engine::GameObject& tap = *run.ui->startScreenUI->tapToPlayTab;
    ASSERT_TRUE(tap.activeInHierarchy());
    run.TapAt({540.0f, 250.0f});  // on the call to play, clear of the name field and the shop
    EXPECT_TRUE(run.data->isPlaying);
    EXPECT_FALSE(tap.activeInHierarchy());
}

}  // namespace
}  // namespace huck

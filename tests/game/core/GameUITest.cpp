/*
 * Checks which panels GameUI shows and hides for each screen, in which order, and how long the
 * delayed ones wait. GameUI reports each step through onScreenStep; StepLog collects these as
 * text, so a whole screen change is compared with one list. The objects' visibility is checked
 * besides, since a reported step alone does not prove that a panel is on screen. Delays are
 * measured in game time with the time scale lowered, which tells them apart from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/championship/UI_Score.hpp"
#include "game/core/GameUI.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/MoneyUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

// The steps a screen operation takes, written as "panel action" in order.
class StepLog {
public:
    // The listener captures this, so the log must be unregistered before it goes away; the
    // destructor does that with the kept id. The GameUI has to outlive the log, which is why the
    // tests create the log after the run.
    explicit StepLog(GameUI& ui) : ui_(ui) {
        id_ = ui.onScreenStep.AddListener([this](const GameUI::ScreenStep& step) {
            steps_.push_back(std::string(ToString(step.panel)) + " " + std::string(ToString(step.action)));
        });
    }
    ~StepLog() { ui_.onScreenStep.RemoveListener(id_); }
    // Hands over the steps and leaves the list empty, so each check sees just the steps since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(steps_, {}); }

private:
    GameUI& ui_;
    int id_ = 0;
    std::vector<std::string> steps_;
};

using Steps = std::vector<std::string>;

class GameUITest : public huck_test::TempDataFolder {};

TEST_F(GameUITest, EachScreenShowsAndHidesItsPanelsInTheTablesOrder) {
    // Matches start at level 11. Levels 10 and 11 sit on either side of that limit, where the
    // level bar gives way to the score flags.
    for (const int level : {1, 10, 11, 14}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool match = level >= 11;
        GameSceneRun::SaveLevel(*services, level);
        GameSceneRun run{*services};
        run.Start();
        GameUI& ui = *run.ui;
        // Listening starts after Start, so the steps of the scene's own start-up are not in the
        // first list.
        StepLog log(ui);

        ui.ActivateStartScreenUI();
        EXPECT_EQ(log.Take(), (Steps{"shop H", "reward screen H", "start screen S", "money S", "onboarding H",
                                     "level bar H", "game over H", "level passed H", "fever H", "settings S",
                                     "score flags H"}));
        EXPECT_TRUE(GameSceneRun::Shown(ui.startScreenUI->tapToPlayTab.Get()));
        EXPECT_TRUE(GameSceneRun::Shown(ui.moneyUI->moneyTab.Get()));
        EXPECT_TRUE(GameSceneRun::Shown(ui.settingsUI->settingsTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(ui.levelBarUI->levelBarTab.Get()));

        ui.ActivateInGameUI();
        EXPECT_EQ(log.Take(),
                  (Steps{"start screen H", "reward screen H", "money H", "onboarding S",
                         match ? "score flags S" : "score flags H", match ? "level bar H" : "level bar S",
                         "level bar reset", "settings H", "game over H", "level passed H", "fever S"}));
        EXPECT_FALSE(GameSceneRun::Shown(ui.startScreenUI->tapToPlayTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(ui.moneyUI->moneyTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(ui.settingsUI->settingsTab.Get()));
        EXPECT_TRUE(GameSceneRun::Shown(ui.onboardingUI->onboardingTab.Get()));
        // The two are exclusive during play: either the level bar or the score display is shown,
        // depending on the level.
        EXPECT_EQ(GameSceneRun::Shown(ui.levelBarUI->levelBarTab.Get()), !match);
        EXPECT_EQ(GameSceneRun::Shown(ui.scoreUI->scoreUITab.Get()), match);
        EXPECT_EQ(ui.levelBarUI->currentLevel->text, "LEVEL " + std::to_string(level));

        // The screens are opened one after another on the same run. The lists stay the same
        // whatever was visible before, because a hide step is reported even for a panel that is
        // already hidden.
        ui.ActivateShopScreenUI();
        EXPECT_EQ(log.Take(), (Steps{"start screen H", "reward screen H", "money S", "shop S", "onboarding H",
                                     "settings H", "game over H", "level passed H"}));
        ui.ActivateShopScreenUIRewarded();
        EXPECT_EQ(log.Take(),
                  (Steps{"start screen H", "reward screen H", "money S", "shop rewarded opening",
                         "onboarding H", "score flags H", "settings H", "game over H", "level passed H"}));
        ui.ActivateRewardScreen();
        EXPECT_EQ(log.Take(), (Steps{"reward screen S", "start screen H", "money H", "shop H", "onboarding H",
                                     "settings H", "game over H", "level passed H"}));
    }
}

TEST_F(GameUITest, LevelEndScreensFollowTheGameState) {
    struct Case {
        int level;
        GameState state;
        bool passed;  // the level-passed screen, else the game-over screen
        Steps steps;
    };
    // For an open game the level decides: below 11 the settings come back, from 11 on an
    // announcement is shown instead. Once a game is won or lost, money and settings return
    // together and the score flags leave, both delayed. Only a passed level reports a step for the
    // level bar.
    const Case cases[] = {
        {3,
         GameState::PlayerScored,
         true,
         {"reward screen H", "settings delayed S", "start screen H", "game over H", "level passed delayed S",
          "fever H", "level bar passed"}},
        {12,
         GameState::PlayerScored,
         true,
         {"reward screen H", "announcement S", "start screen H", "game over H", "level passed delayed S",
          "fever H", "level bar passed"}},
        {12,
         GameState::GameWin,
         true,
         {"reward screen H", "money and settings delayed S", "score flags delayed H", "start screen H",
          "game over H", "level passed delayed S", "fever H", "level bar passed"}},
        {15,
         GameState::ChampionshipWin,
         true,
         {"reward screen H", "money and settings delayed S", "score flags delayed H", "start screen H",
          "game over H", "level passed delayed S", "fever H", "level bar passed"}},
        {3,
         GameState::OpponentScored,
         false,
         {"reward screen H", "settings delayed S", "start screen H", "level passed H", "game over delayed S",
          "fever H"}},
        {12,
         GameState::OpponentScored,
         false,
         {"reward screen H", "announcement S", "start screen H", "level passed H", "game over delayed S",
          "fever H"}},
        {12,
         GameState::GameLose,
         false,
         {"reward screen H", "money and settings delayed S", "score flags delayed H", "announcement H",
          "start screen H", "level passed H", "game over delayed S", "fever H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", state " +
                     std::to_string(static_cast<int>(c.state)));
        GameSceneRun::SaveLevel(*services, c.level);
        GameSceneRun run{*services};
        run.Start();
        StepLog log(*run.ui);
        // The state is set by hand, so the end screens can be tested without playing a round to
        // that result.
        run.data->GameState = c.state;
        if (c.passed)
            run.ui->ActivateLevelPassedUI();
        else
            run.ui->ActivateGameOverUI();
        EXPECT_EQ(log.Take(), c.steps);

        // Past the panel's delay (1.5 s passed, 2 s game over) the one end panel is on screen.
        const double until = run.scene.time().time + 2.5;
        // The wait is counted in game time; the 5.0 is a limit that ends the stepping if the time
        // does not come.
        run.StepUntil([&] { return run.scene.time().time >= until; }, 5.0, "2.5 s of game time");
        EXPECT_EQ(GameSceneRun::Shown(run.ui->levelPassedUI->levelPassedTab.Get()), c.passed);
        EXPECT_EQ(GameSceneRun::Shown(run.ui->gameOverUI->gameOverTab.Get()), !c.passed);
    }
}

// Steps until the object is shown and returns how long that took, in game and in real seconds.
struct Elapsed {
    double game;
    double real;
};
// Both clocks are read before stepping, so the result counts from the call and not from the start
// of the scene. An object that is already shown gives about zero, so callers must make sure that
// it is hidden first.
Elapsed UntilShown(GameSceneRun& run, const engine::GameObject* object, double maxRealSeconds) {
    const double game0 = run.scene.time().time, real0 = run.scene.time().unscaledTime;
    run.StepUntil([&] { return GameSceneRun::Shown(object); }, maxRealSeconds, "never shown");
    return {run.scene.time().time - game0, run.scene.time().unscaledTime - real0};
}

TEST_F(GameUITest, DelayedPanelsWaitTheirGameTime) {
    constexpr float SCALE = 0.5f;  // real time runs twice as long as game time
    // One frame of 1/60 s moves game time by about 0.0083 s at half speed. A panel can appear up
    // to a frame late, so this is the tolerance.
    const double frame = 1.0 / 60.0 * SCALE;
    {
        SCOPED_TRACE("level passed 1.5 s, settings 2 s");
        GameSceneRun::SaveLevel(*services, 4);
        GameSceneRun run{*services};
        run.Start();
        run.scene.time().timeScale = SCALE;
        run.ui->ActivateLevelPassedUI();
        const Elapsed panel = UntilShown(run, run.ui->levelPassedUI->levelPassedTab.Get(), 10.0);
        EXPECT_NEAR(panel.game, 1.5, frame);
        // 1.5 s of game time last 3 s in reality at half speed. Two scaled frames equal one real
        // frame of 1/60 s.
        EXPECT_NEAR(panel.real, 3.0, 2.0 * frame);
        const Elapsed settings = UntilShown(run, run.ui->settingsUI->settingsTab.Get(), 10.0);
        // The second wait starts when the first panel appears, so it is only about 0.5 s long; the
        // sum gives the 2 s since the call.
        EXPECT_NEAR(panel.game + settings.game, 2.0, frame);
    }
    {
        SCOPED_TRACE("game over 2 s");
        GameSceneRun::SaveLevel(*services, 4);
        GameSceneRun run{*services};
        run.Start();
        run.scene.time().timeScale = SCALE;
        run.ui->ActivateGameOverUI();
        EXPECT_NEAR(UntilShown(run, run.ui->gameOverUI->gameOverTab.Get(), 10.0).game, 2.0, frame);
    }
    {
        SCOPED_TRACE("money and settings 3 s after a won game; the flags leave after 1 s");
        GameSceneRun::SaveRecord(*services, [](UserData& u) {
            u.level = 13;
            u.playerScore = 2;
        });
        GameSceneRun run{*services};
        run.Start();
        run.core->PlayButtonPressed();  // from the start screen, which shows the money, into play
        // If the money were still visible from the start screen, the wait below would end at once
        // and measure nothing.
        ASSERT_FALSE(GameSceneRun::Shown(run.ui->moneyUI->moneyTab.Get()));
        ASSERT_TRUE(run.ui->scoreUI->flagsAreActive);
        run.scene.time().timeScale = SCALE;
        run.data->GameState = GameState::GameWin;
        run.ui->ActivateLevelPassedUI();
        EXPECT_NEAR(UntilShown(run, run.ui->moneyUI->moneyTab.Get(), 10.0).game, 3.0, frame);
        EXPECT_TRUE(GameSceneRun::Shown(run.ui->settingsUI->settingsTab.Get()));
        // The flags' delay is over by now, as 3 s have passed.
        EXPECT_FALSE(run.ui->scoreUI->flagsAreActive);
    }
    {
        SCOPED_TRACE("championship congratulation 3 s");
        GameSceneRun::SaveLevel(*services, 10);
        GameSceneRun run{*services};
        run.Start();
        run.scene.time().timeScale = SCALE;
        run.ui->ShowTournamentCongratsDelayed();
        EXPECT_NEAR(UntilShown(run, run.ui->tournamentCongrats.Get(), 10.0).game, 3.0, frame);
    }
}

}  // namespace
}  // namespace huck

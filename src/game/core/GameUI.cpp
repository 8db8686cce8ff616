/*
 * Switches the game between its screens. Each screen operation hands an ordered list of panel
 * steps to Run, which reports a step to listeners and then lets Apply carry it out on the panel,
 * if the scene has one. The steps for a passed or lost level depend on the GameState and level
 * held in GameData, so both must be up to date before the call. Score animation and the tournament
 * congratulation reach their objects directly and are not reported as steps.
 */
#include "engine/core/Scene.hpp"
#include "game/core/GameUI.hpp"

#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/data/GameData.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/FlashUI.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/MoneyUI.hpp"
#include "game/ui/NeedMoneyUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"

namespace huck {

using P = GameUI::Panel;
using A = GameUI::Action;

void GameUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

huck::UI_Score* GameUI::ScoreUI() const { return scoreUI.Get(); }
huck::NeedMoneyUI* GameUI::NeedMoneyUI() const { return needMoneyUI.Get(); }
huck::LevelBarUI* GameUI::LevelBarUI() const { return levelBarUI.Get(); }
huck::GameOverUI* GameUI::GameOverUI() const { return gameOverUI.Get(); }
huck::LevelPassedUI* GameUI::LevelPassedUI() const { return levelPassedUI.Get(); }
huck::FlashUI* GameUI::FlashUI() const { return flashUI.Get(); }
huck::SettingsUI* GameUI::SettingsUI() const { return settingsUI.Get(); }
huck::OnboardingUI* GameUI::OnboardingUI() const { return onboardingUI.Get(); }
huck::FeverGainUI* GameUI::FeverGainUI() const { return feverGainUI.Get(); }
huck::StartScreenUI* GameUI::StartScreenUI() const { return startScreenUI.Get(); }
huck::MoneyUI* GameUI::MoneyUI() const { return moneyUI.Get(); }
huck::MatchAnnouncementUI* GameUI::MatchAnnouncementUI() const { return matchAnnouncementUI.Get(); }
huck::UI_ShopScreen* GameUI::ShopScreeUI() const { return shopScreeUI.Get(); }
huck::RewardScreenUI* GameUI::RewardScreenUI() const { return rewardScreenUI.Get(); }

// The first scoring level itself counts: with startScoringFromLevel at 5, level 4 is not a match
// level and level 5 is.
bool GameUI::IsMatchLevel() const { return gameData->userData.level >= gameData->startScoringFromLevel; }

void GameUI::ActivateStartScreenUI() {
    Run({{P::Shop, A::Hide},
         {P::RewardScreen, A::Hide},
         {P::StartScreen, A::Show},
         {P::Money, A::Show},
         {P::Onboarding, A::Hide},
         {P::LevelBar, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::Hide},
         {P::Fever, A::Hide},
         {P::Settings, A::Show},
         {P::ScoreFlags, A::Hide}});
}

void GameUI::ActivateInGameUI() {
    const bool match = IsMatchLevel();
    // The level bar gets two steps: it is first shown or hidden, then reset. The reset also runs
    // at match levels, where the score flags stand in its place.
    Run({{P::StartScreen, A::Hide},
         {P::RewardScreen, A::Hide},
         {P::Money, A::Hide},
         {P::Onboarding, A::Show},
         {P::ScoreFlags, match ? A::Show : A::Hide},
         {P::LevelBar, match ? A::Hide : A::Show},
         {P::LevelBar, A::Reset},
         {P::Settings, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::Hide},
         {P::Fever, A::Show}});
}

void GameUI::ActivateShopScreenUI() {
    Run({{P::StartScreen, A::Hide},
         {P::RewardScreen, A::Hide},
         {P::Money, A::Show},
         {P::Shop, A::Show},
         {P::Onboarding, A::Hide},
         {P::Settings, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::Hide}});
}

// Unlike ActivateShopScreenUI, this also hides the score flags, and it opens the shop through
// RewardedOpening instead of showing its tab.
void GameUI::ActivateShopScreenUIRewarded() {
    Run({{P::StartScreen, A::Hide},
         {P::RewardScreen, A::Hide},
         {P::Money, A::Show},
         {P::Shop, A::RewardedOpening},
         {P::Onboarding, A::Hide},
         {P::ScoreFlags, A::Hide},
         {P::Settings, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::Hide}});
}

void GameUI::ActivateRewardScreen() {
    Run({{P::RewardScreen, A::Show},
         {P::StartScreen, A::Hide},
         {P::Money, A::Hide},
         {P::Shop, A::Hide},
         {P::Onboarding, A::Hide},
         {P::Settings, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::Hide}});
}

void GameUI::ActivateLevelPassedUI() {
    Run({{P::RewardScreen, A::Hide}});
    // A result that IsGameWon accepts takes the flags away and brings money and settings back,
    // both delayed. After any other result the flags are left alone and the announcement comes up
    // at match levels.
    if (IsGameWon(gameData->GameState)) {
        Run({{P::MoneyAndSettings, A::DelayedShow}, {P::ScoreFlags, A::DelayedHide}});
    } else {
        // ActivateAnnouncement does nothing below the match levels, so there the settings come up
        // alone; at match levels only the announcement does.
        if (!IsMatchLevel()) Run({{P::Settings, A::DelayedShow}});
        ActivateAnnouncement(true);
    }
    Run({{P::StartScreen, A::Hide},
         {P::GameOver, A::Hide},
         {P::LevelPassed, A::DelayedShow},
         {P::Fever, A::Hide},
         {P::LevelBar, A::Passed}});
}

void GameUI::ActivateGameOverUI() {
    Run({{P::RewardScreen, A::Hide}});
    const GameState state = gameData->GameState;
    if (state == GameState::GameLose) {
        Run({{P::MoneyAndSettings, A::DelayedShow}, {P::ScoreFlags, A::DelayedHide}});
        ActivateAnnouncement(false);
    } else if (state == GameState::PlayerScored || state == GameState::OpponentScored) {
        if (!IsMatchLevel()) Run({{P::Settings, A::DelayedShow}});
        ActivateAnnouncement(true);
    }
    // These steps run whatever the result was. With a state such as GameWin, neither branch above
    // applies, and only these and the reward screen step are taken.
    Run({{P::StartScreen, A::Hide},
         {P::LevelPassed, A::Hide},
         {P::GameOver, A::DelayedShow},
         {P::Fever, A::Hide}});
}

// At ordinary levels even a request to hide is dropped, so the announcement keeps whatever state
// it had.
void GameUI::ActivateAnnouncement(bool enable) {
    if (IsMatchLevel()) Run({{P::Announcement, enable ? A::Show : A::Hide}});
}

void GameUI::ActivateMoneyAndSettings() { Run({{P::Money, A::Show}, {P::Settings, A::Show}}); }

void GameUI::DelayedActivateMoneyAndSettings() {
    Invoke(&GameUI::ActivateMoneyAndSettings, MONEY_AND_SETTINGS_DELAY_SECONDS);
}

void GameUI::ShowTournamentCongratsDelayed() {
    Invoke(&GameUI::ShowTournamentCongrats, TOURNAMENT_CONGRATS_DELAY_SECONDS);
}

void GameUI::ShowTournamentCongrats() {
    if (tournamentCongrats) tournamentCongrats->SetActive(true);
}

void GameUI::HideTournamentCongrats() {
    if (tournamentCongrats) tournamentCongrats->SetActive(false);
}

// Goes straight to the score panel instead of through Run, so onScreenStep does not fire for it.
void GameUI::UpdateScore(bool isPlayerPoint) {
    if (IsMatchLevel() && scoreUI) scoreUI->UpdateScoreAnimated(isPlayerPoint);
}

void GameUI::Run(std::initializer_list<ScreenStep> steps) {
    for (const ScreenStep& step : steps) {
        // Listeners hear a step before the panel changes, and also hear steps whose panel is
        // missing, as that is tested only in Apply. Steps take effect in list order, so for a
        // panel listed twice the later step has the last word.
        onScreenStep.Invoke(step);
        Apply(step);
    }
}

// The one place that knows which operation of which panel a step means.
void GameUI::Apply(const ScreenStep& step) {
    // True for Show alone. Where a panel chooses by this flag, an action it does not test for
    // itself falls on the hiding side: a Money step with DelayedShow would hide the counter at
    // once.
    const bool show = step.action == A::Show;
    switch (step.panel) {
        case P::Shop:
            if (!shopScreeUI) return;
            // RewardedOpening is tested before the plain choice, as show is false for it and the
            // shop would otherwise be hidden.
            if (step.action == A::RewardedOpening)
                shopScreeUI->RewardedOpening();
            else
                shopScreeUI->ActivateTab(show);
            return;
        case P::RewardScreen:
            if (rewardScreenUI) rewardScreenUI->ActivateTab(show);
            return;
        case P::StartScreen:
            if (startScreenUI) startScreenUI->Activate(show);
            return;
        case P::Money:
            if (moneyUI) moneyUI->ActivateTab(show);
            return;
        case P::Onboarding:
            if (!onboardingUI) return;
            if (show)
                onboardingUI->ActivateTab();
            else
                onboardingUI->DeactivateTab();
            return;
        case P::LevelBar:
            if (!levelBarUI) return;
            // Reset and Passed have calls of their own. Since show is false for both, they would
            // hide the bar without these tests.
            if (step.action == A::Reset)
                levelBarUI->StartLevelReset();
            else if (step.action == A::Passed)
                levelBarUI->LevelPassed();
            else
                levelBarUI->ActivateTab(show);
            return;
        case P::ScoreFlags:
            if (!scoreUI) return;
            // The flags can leave late but have no late arrival: a DelayedShow step would hide
            // them.
            if (step.action == A::DelayedHide)
                scoreUI->DelayedHideFlags();
            else
                scoreUI->ActivateTab(show);
            return;
        case P::GameOver:
            if (!gameOverUI) return;
            // Game over comes up only through DelayedShow; a plain Show step would deactivate the
            // tab. The level passed panel below follows the same rule.
            if (step.action == A::DelayedShow)
                gameOverUI->DelayedActivateTab();
            else
                gameOverUI->DeactivateTab();
            return;
        case P::LevelPassed:
            if (!levelPassedUI) return;
            if (step.action == A::DelayedShow)
                levelPassedUI->DelayedActivateTab();
            else
                levelPassedUI->DeactivateTab();
            return;
        case P::Fever:
            if (!feverGainUI) return;
            if (show)
                feverGainUI->ActivateTab();
            else
                feverGainUI->DeactivateTab();
            return;
        case P::Settings:
            if (!settingsUI) return;
            // Settings take both an immediate and a delayed Show; any other action deactivates
            // them.
            if (step.action == A::DelayedShow)
                settingsUI->DelayedActivateTab();
            else if (show)
                settingsUI->ActivateTab();
            else
                settingsUI->DeactivateTab();
            return;
        case P::MoneyAndSettings:
            // No single panel stands behind this step, so only DelayedShow has an effect. When the
            // delay ends, ActivateMoneyAndSettings runs two ordinary steps, which listeners then
            // hear as well.
            if (step.action == A::DelayedShow) DelayedActivateMoneyAndSettings();
            return;
        case P::Announcement:
            if (matchAnnouncementUI) matchAnnouncementUI->ActivateTabIdle(show);
            return;
    }
}

std::string_view ToString(GameUI::Panel panel) {
    switch (panel) {
        case P::Shop:
            return "shop";
        case P::RewardScreen:
            return "reward screen";
        case P::StartScreen:
            return "start screen";
        case P::Money:
            return "money";
        case P::Onboarding:
            return "onboarding";
        case P::LevelBar:
            return "level bar";
        case P::ScoreFlags:
            return "score flags";
        case P::GameOver:
            return "game over";
        case P::LevelPassed:
            return "level passed";
        case P::Fever:
            return "fever";
        case P::Settings:
            return "settings";
        case P::MoneyAndSettings:
            return "money and settings";
        case P::Announcement:
            return "announcement";
    }
    return "?";
}

// Show and Hide print as S and H, also inside the delayed forms: DelayedShow gives "delayed S".
// The returned views refer to string literals, so they stay valid for the whole run.
std::string_view ToString(GameUI::Action action) {
    switch (action) {
        case A::Hide:
            return "H";
        case A::Show:
            return "S";
        case A::DelayedShow:
            return "delayed S";
        case A::DelayedHide:
            return "delayed H";
        case A::Reset:
            return "reset";
        case A::Passed:
            return "passed";
        case A::RewardedOpening:
            return "rewarded opening";
    }
    return "?";
}

}  // namespace huck

#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEvent.hpp"

namespace huck {

class GameData;
class UI_Score;
class NeedMoneyUI;
class LevelBarUI;
class GameOverUI;
class LevelPassedUI;
class FlashUI;
class SettingsUI;
class OnboardingUI;
class FeverGainUI;
class StartScreenUI;
class MoneyUI;
class MatchAnnouncementUI;
class UI_ShopScreen;
class RewardScreenUI;

// The screen switcher: one operation per screen of the game, each showing that screen's panels and
// hiding the others in a fixed order. It keeps no screen state: the screen is whatever the last
// operation left. Panels the scene did not give are skipped.
//
// The panel properties share their names with the panel classes, so inside this class those
// classes are always named with huck::.
class GameUI final : public engine::Component {
public:
    static constexpr float MONEY_AND_SETTINGS_DELAY_SECONDS = 3.0f;   // game time
    static constexpr float TOURNAMENT_CONGRATS_DELAY_SECONDS = 3.0f;  // game time

    // The panels one screen step touches.
    enum class Panel {
        Shop,
        RewardScreen,
        StartScreen,
        Money,
        Onboarding,
        LevelBar,
        ScoreFlags,
        GameOver,
        LevelPassed,
        Fever,
        Settings,
        MoneyAndSettings,  // the money counter, then the settings
        Announcement,      // the match announcement in its resting form
    };
    // What a step does to its panel.
    enum class Action {
        Hide,
        Show,
        DelayedShow,      // the panel's own delay (level passed 1.5 s, game over 2 s, settings 2 s; 3 s here)
        DelayedHide,      // the score flags leave after their delay
        Reset,            // the level bar starts a level
        Passed,           // the level bar fills at a passed level
        RewardedOpening,  // the shop opens on the section a reward has just made available
    };
    struct ScreenStep {
        Panel panel;
        Action action;
    };

    engine::Ref<engine::Text> score;                     // not used by any rule
    engine::Ref<engine::GameObject> tournamentCongrats;  // the championship congratulation after level 10
    engine::Ref<huck::UI_Score> scoreUI;
    engine::Ref<huck::NeedMoneyUI> needMoneyUI;
    engine::Ref<huck::LevelBarUI> levelBarUI;
    engine::Ref<huck::GameOverUI> gameOverUI;
    engine::Ref<huck::LevelPassedUI> levelPassedUI;
    engine::Ref<huck::FlashUI> flashUI;
    engine::Ref<huck::SettingsUI> settingsUI;
    engine::Ref<huck::OnboardingUI> onboardingUI;
    engine::Ref<huck::FeverGainUI> feverGainUI;
    engine::Ref<huck::StartScreenUI> startScreenUI;
    engine::Ref<huck::MoneyUI> moneyUI;
    engine::Ref<huck::MatchAnnouncementUI> matchAnnouncementUI;
    engine::Ref<huck::UI_ShopScreen> shopScreeUI;
    engine::Ref<huck::RewardScreenUI> rewardScreenUI;
    engine::Ref<huck::GameData> gameData;  // found at creation

    // Every step a screen operation takes, as it takes it (debugging and tests).
    engine::UiEvent<const ScreenStep&> onScreenStep;

    void Awake() override;

    huck::UI_Score* ScoreUI() const;
    huck::NeedMoneyUI* NeedMoneyUI() const;
    huck::LevelBarUI* LevelBarUI() const;
    huck::GameOverUI* GameOverUI() const;
    huck::LevelPassedUI* LevelPassedUI() const;
    huck::FlashUI* FlashUI() const;
    huck::SettingsUI* SettingsUI() const;
    huck::OnboardingUI* OnboardingUI() const;
    huck::FeverGainUI* FeverGainUI() const;
    huck::StartScreenUI* StartScreenUI() const;
    huck::MoneyUI* MoneyUI() const;
    huck::MatchAnnouncementUI* MatchAnnouncementUI() const;
    huck::UI_ShopScreen* ShopScreeUI() const;
    huck::RewardScreenUI* RewardScreenUI() const;

    // The screens.
    void ActivateStartScreenUI();
    void ActivateInGameUI();
    void ActivateShopScreenUI();
    void ActivateShopScreenUIRewarded();
    void ActivateRewardScreen();
    void ActivateLevelPassedUI();
    void ActivateGameOverUI();

    // Only at match levels: the match announcement in its resting form, shown or hidden.
    void ActivateAnnouncement(bool enable);
    void ActivateMoneyAndSettings();
    // A delayed call of ActivateMoneyAndSettings, 3 s of game time, wherever the player has gone meanwhile.
    void DelayedActivateMoneyAndSettings();
    // Shows the congratulation after 3 s of game time, wherever the player has gone meanwhile.
    void ShowTournamentCongratsDelayed();
    void ShowTournamentCongrats();
    void HideTournamentCongrats();
    // Animates the flag of the side that scored; only at match levels.
    void UpdateScore(bool isPlayerPoint);

private:
    bool IsMatchLevel() const;
    void Run(std::initializer_list<ScreenStep> steps);
    void Apply(const ScreenStep& step);
};

std::string_view ToString(GameUI::Panel panel);
std::string_view ToString(GameUI::Action action);

}  // namespace huck

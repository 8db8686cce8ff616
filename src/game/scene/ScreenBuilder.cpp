/*
 * Puts the game's interface together on four canvases, from the play HUD at the bottom to the
 * flashes at the top. Build lets the panel classes create their own objects and then uses the
 * pointers they return: buttons are wired to GameInput operations through one shared Bind, and
 * panels are stored in GameUI for the screen switcher. The championship congratulation is laid out
 * here by hand instead of by a panel class. At play time a tap runs from the button through its
 * bound handler into GameInput.
 */
#include "game/scene/ScreenBuilder.hpp"

#include <functional>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/settings/SettingsPanel.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/shop/ShopContent.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/EnterNameUI.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/FlashUI.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/MoneyUI.hpp"
#include "game/ui/MoneyUIHelper.hpp"
#include "game/ui/NeedMoneyUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "game/ui/UI_InternetConnectionErrorUI.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

namespace {

// The canvases stack by these numbers, a higher one over a lower one. The gaps let a new canvas go
// between two others without renumbering, and 100 keeps the flashes above the rest.
constexpr int HUD_ORDER = 0;
constexpr int SCREENS_ORDER = 10;
constexpr int TOP_ORDER = 20;
constexpr int FLASH_ORDER = 100;

// Makes a control's handler: an operation of GameInput, skipped once the input is gone.
class Bind {
public:
    // Keeps a Ref instead of the plain reference, so a handler can tell later that the input was
    // destroyed.
    explicit Bind(GameInput& input) : input_(&input) {}
    std::function<void()> operator()(void (GameInput::*op)()) const {
        // The lambda copies the Ref and the operation and does not capture this. Build's Bind is a
        // local that ends with the call, while the handlers stay on the buttons.
        return [input = input_, op] {
            // Get is asked at the moment of the tap, so a button that outlives the input does
            // nothing instead of calling into a destroyed object.
            if (GameInput* i = input.Get()) (i->*op)();
        };
    }
    // Adds the handler to the button.
    void To(engine::Button* button, void (GameInput::*op)()) const {
        button->onClick.AddListener((*this)(op));
    }

private:
    engine::Ref<GameInput> input_;
};

// Returns the canvas's transform, since that is what the panel builders take as their parent.
engine::Transform& Canvas(engine::Scene& scene, const std::string& name, int order) {
    return engine::UiFactory::CreateCanvas(scene, name, order).transform();
}

// The congratulation after the last level before the matches, with the way into them.
void BuildTournamentCongrats(engine::Scene& scene, GameUI& gameUI, engine::Transform& top, const Bind& bind) {
    // The group is the one object that is switched on and off; everything below is parented to it
    // and follows.
    engine::RectTransform& tab = UiKit::Group(scene, "TournamentCongrats", top);
    engine::Transform& t = tab.transform();
    // Opaque: the level-passed panel it comes over must not show through.
    engine::Image& dim = UiKit::Cover(scene, "Dim", t, {0.05f, 0.08f, 0.22f, 1.0f});
    dim.useGradient = true;
    dim.gradientTopColor = {0.12f, 0.2f, 0.5f, 1.0f};
    // The dim catches touches too, so a tap beside the button does not reach the panel it covers.
    dim.raycastTarget = true;
    engine::Image& glow = UiKit::Box(scene, "Glow", t, {1.0f, 0.8f, 0.25f, 0.6f}, engine::SpriteShape::Glow,
                                     UiKit::CENTER, {0.0f, 450.0f}, {1100.0f, 1100.0f});
    glow.additive = true;
    engine::Image& crown = UiKit::Box(scene, "Crown", t, UiKit::YELLOW, GameIcons::Of(scene).crown,
                                      UiKit::CENTER, {0.0f, 480.0f}, {360.0f, 360.0f});
    crown.outlineColor = UiKit::WHITE;
    crown.outlineWidth = 8.0f;
    AppearAnimScript::Pop(crown.gameObject());
    engine::Text& title = UiKit::Label(scene, "Title", t, "CHAMPIONSHIP", 120.0f, UiKit::YELLOW,
                                       UiKit::CENTER, {0.0f, 200.0f}, {1020.0f, 160.0f});
    title.outlineColor = {0.75f, 0.3f, 0.05f, 1.0f};
    title.outlineWidth = 7.0f;
    AppearAnimScript::Pop(title.gameObject(), 0.1f);
    UiKit::Label(scene, "Subtitle", t, "UNLOCKED!", 90.0f, UiKit::WHITE, UiKit::CENTER, {0.0f, 70.0f},
                 {900.0f, 120.0f});
    UiKit::Label(scene, "Note", t, "FROM NOW ON EVERY LEVEL\nIS A POINT OF A MATCH", 46.0f,
                 {1.0f, 1.0f, 1.0f, 0.9f}, UiKit::CENTER, {0.0f, -60.0f}, {940.0f, 120.0f});
    // PillButton takes its handler while it is being made, so the handler comes from Bind's call
    // operator here and not from To.
    engine::Button& go = UiKit::PillButton(scene, "Play", t, "PLAY THE CHAMPIONSHIP", UiKit::ORANGE,
                                           UiKit::ORANGE_TOP, UiKit::BOTTOM, {0.0f, 380.0f}, {860.0f, 180.0f},
                                           bind(&GameInput::TryTournament), 62.0f);
    AppearAnimScript::Pop(go.gameObject(), 0.25f);
    // Starts hidden. GameUI gets the group object itself, so activating that object brings up the
    // whole congratulation.
    tab.gameObject().SetActive(false);
    gameUI.tournamentCongrats = &tab.gameObject();
}

}  // namespace

const std::vector<std::string>& ScreenBuilder::RequiredControllers() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The names must match the controllers in the animation content: a screen
    // that starts using another controller needs its name added here.
    static const std::vector<std::string> names{
        "FeverTab",  "FeverGauge",  "OnboardingHand", "FlagLeft",  "FlagRight",   "ScorePop", "Announcement",
        "Pulse",     "Spin",        "LeagueStage",    "StageStroke", "StageCrown", "EndScreen", "ResultBurst"};
    return names;
}

void ScreenBuilder::Build(engine::Scene& scene, GameUI& gameUI, GameInput& gameInput,
                          const engine::AnimationLibrary& animations, const ShopContent& shopContent) {
    // One Bind serves the whole build; the handlers made from it carry their own copies of its
    // Ref.
    const Bind bind(gameInput);

    // The play HUD, under everything.
    engine::Transform& hud = Canvas(scene, "HUD", HUD_ORDER);
    // The HUD panels need no button wiring here, so just the panel pointer is taken from the parts
    // each builder returns.
    gameUI.levelBarUI = LevelBarUI::Build(scene, hud).levelBarUI;
    gameUI.feverGainUI = FeverGainUI::Build(scene, hud, animations).feverGainUI;
    gameUI.scoreUI = UI_Score::Build(scene, hud, animations).scoreUI;
    gameUI.matchAnnouncementUI = MatchAnnouncementUI::Build(scene, hud, animations).matchAnnouncementUI;
    gameUI.onboardingUI = OnboardingUI::Build(scene, hud, animations).onboardingUI;

    // The screens between rounds.
    engine::Transform& screens = Canvas(scene, "Screens", SCREENS_ORDER);
    const StartScreenUI::Parts start = StartScreenUI::Build(scene, screens, animations);
    bind.To(start.playButton, &GameInput::PlayButtonPressed);
    bind.To(start.shopButton, &GameInput::ShopButtonPressed);
    // The name entry gets the input itself instead of a bound handler, unlike the two buttons
    // above.
    start.enterNameUI->gameInput = &gameInput;
    gameUI.startScreenUI = start.startScreenUI;

    const LevelPassedUI::Parts passed = LevelPassedUI::Build(scene, screens, animations);
    // Bound to the same operation as the reward screen's next button below, so a change to
    // NextLevelButtonPressed affects both ways onward.
    bind.To(passed.continueButton, &GameInput::NextLevelButtonPressed);
    gameUI.levelPassedUI = passed.levelPassedUI;

    const GameOverUI::Parts over = GameOverUI::Build(scene, screens, animations);
    // The revive offer has two answers, accept and decline, with handlers of their own; restart is
    // a third, separate way out of the screen.
    bind.To(over.reviveButton, &GameInput::DefendButtonPressed);
    bind.To(over.noThanksButton, &GameInput::DefendNoButtonPressed);
    bind.To(over.restartButton, &GameInput::RestartButtonPressed);
    gameUI.gameOverUI = over.gameOverUI;

    const RewardScreenUI::Parts reward = RewardScreenUI::Build(scene, screens);
    bind.To(reward.watchButton, &GameInput::RewardSectionProgressButtonPressed);
    bind.To(reward.nextButton, &GameInput::NextLevelButtonPressed);
    bind.To(reward.shopNowButton, &GameInput::RewardShopOpen);
    // This declines the reward, while the game over screen's button of the same name declines the
    // revive. The two have different handlers and must not be swapped.
    bind.To(reward.noThanksButton, &GameInput::Reward10NoButtonPressed);
    gameUI.rewardScreenUI = reward.rewardScreenUI;

    const UI_ShopScreen::Parts shop = UI_ShopScreen::Build(scene, screens, shopContent);
    bind.To(shop.closeButton, &GameInput::CloseShopButtonPressed);
    gameUI.shopScreeUI = shop.shopScreen;

    gameUI.needMoneyUI = NeedMoneyUI::Build(scene, screens).needMoneyUI;

    // What comes over the screens.
    engine::Transform& top = Canvas(scene, "Top", TOP_ORDER);
    BuildTournamentCongrats(scene, gameUI, top, bind);
    // Must be stored before the helper is added below, because that line reaches the counter's
    // object through gameUI.moneyUI.
    gameUI.moneyUI = MoneyUI::Build(scene, top).moneyUI;
    // For scene objects that refresh the counter (the money splash) without knowing it.
    gameUI.moneyUI->gameObject().AddComponent<MoneyUIHelper>();
    const SettingsPanel::Parts settings = SettingsPanel::Build(scene, top);
    bind.To(settings.gearButton, &GameInput::SettingsButtonPressed);
    bind.To(settings.soundButton, &GameInput::SoundButtonPressed);
    bind.To(settings.vibrationButton, &GameInput::VibrationButtonPressed);
    gameUI.settingsUI = settings.settingsUI;
    // The connection error panel's result is not kept: nothing is bound or handed to GameUI for it
    // here.
    UI_InternetConnectionErrorUI::Build(scene, top);

    // The flashes get a canvas of their own, so they cover the money counter and the settings gear
    // as well as the screens.
    gameUI.flashUI = FlashUI::Build(scene, Canvas(scene, "Flashes", FLASH_ORDER)).flashUI;
}

}  // namespace huck

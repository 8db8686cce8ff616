/*
 * Builds the start screen's object tree and switches its parts on and off together. Build creates
 * the host, hangs the parts under it and stores references to them in the component; Activate
 * later works through those references, while the host itself is left alone. Showing the league
 * bar takes two steps: Activate resets it at once, and ActivationStage2 fills it a moment later
 * from the league position in GameData.
 */
#include "engine/core/Scene.hpp"
#include "game/ui/StartScreenUI.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ShopScreenUI.hpp"
#include "game/ui/EnterNameUI.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

// The tap group is created first so that the later parts lie over its full-screen catcher and get
// their own taps. The play and shop buttons go back without a click handler, so the caller must
// add listeners to them.
StartScreenUI::Parts StartScreenUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                          const engine::AnimationLibrary& animations) {
    engine::GameObject& host = UiKit::Host(scene, "StartScreen", canvas);
    StartScreenUI& start = host.AddComponent<StartScreenUI>();
    engine::Transform& h = host.transform();

    // Tap anywhere to play: a clear catcher under everything else of the screen.
    engine::RectTransform& tap = UiKit::Group(scene, "TapToPlay", h);
    engine::Image& catcher = UiKit::Cover(scene, "Catcher", tap.transform(), UiKit::CLEAR_TARGET);
    catcher.raycastTarget = true;
    engine::Button& play = catcher.gameObject().AddComponent<engine::Button>();
    // A scale of 1 keeps the screen-wide catcher the same size while it is pressed.
    play.pressedScale = 1.0f;
    // Positions name a box's centre, so y 250 with height 500 covers 0 to 500 from the bottom
    // edge. The gradient then fades from alpha 0.35 at the bottom to 0 at the top, leaving no hard
    // edge.
    engine::Image& shade =
        UiKit::Box(scene, "Shade", tap.transform(), {0.05f, 0.08f, 0.2f, 0.35f}, engine::SpriteShape::Rect,
                   UiKit::BOTTOM, {0.0f, 250.0f}, {1080.0f, 500.0f});
    shade.useGradient = true;
    shade.gradientTopColor = {0.05f, 0.08f, 0.2f, 0.0f};
    engine::Text& call = UiKit::Label(scene, "Call", tap.transform(), "TAP TO PLAY", 110.0f, UiKit::WHITE,
                                      UiKit::BOTTOM, {0.0f, 250.0f}, {1000.0f, 150.0f});
    call.outlineColor = {0.1f, 0.2f, 0.5f, 0.8f};
    call.outlineWidth = 6.0f;
    UiKit::Animate(call.gameObject(), animations, "Pulse");
    start.tapToPlayTab = &tap.gameObject();

    // The road to the world cup and the league.
    start.championshipProgressUI = ChampionshipProgressUI::Build(scene, h);

    LeagueProgressBar& league = LeagueProgressBar::Build(scene, h, "LeagueBar", {0.0f, 410.0f}, animations);
    start.leagueProgressBarTab = &league.gameObject();
    start.leagueProgressBar = league;
    league.gameObject().SetActive(false);

    // The team name.
    EnterNameUI& enter = EnterNameUI::Build(scene, h);
    start.enterNameTab = &enter.gameObject();
    enter.gameObject().SetActive(false);

    // The shop entry.
    engine::GameObject& shopHost = UiKit::Host(scene, "ShopEntry", h);
    // The component sits on its own host and not on the button, so hiding the button leaves the
    // component's object active.
    ShopScreenUI& shopEntry = shopHost.AddComponent<ShopScreenUI>();
    engine::Button& shop =
        UiKit::PillButton(scene, "Shop", shopHost.transform(), "SHOP", UiKit::BLUE, UiKit::BLUE_TOP,
                          UiKit::BOTTOM_LEFT, {230.0f, 520.0f}, {340.0f, 140.0f}, {}, 60.0f);
    shopEntry.shopButtonTab = &shop.gameObject();
    shop.gameObject().SetActive(false);
    start.shopScreenUI = shopEntry;

    tap.gameObject().SetActive(false);
    return {&start, &play, &shop, &enter};
}

void StartScreenUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

// Each reference is tested, so a screen with parts left unset still switches the rest. The road to
// the cup gets the same 1.5 s delay for showing and for hiding.
void StartScreenUI::Activate(bool enabled) {
    if (tapToPlayTab) tapToPlayTab->SetActive(enabled);
    if (enterNameTab) enterNameTab->SetActive(enabled);
    if (shopScreenUI) shopScreenUI->ActivateTab(enabled);
    if (championshipProgressUI)
        championshipProgressUI->DelayedActivateTab(enabled, championshipProgressBarActivationDelay);
    // The league bar is reset and set again whichever way the screen goes.
    if (leagueProgressBarTab) leagueProgressBarTab->SetActive(enabled);
    if (leagueProgressBar) leagueProgressBar->ResetBar();
    // The stages are set after the reset above, 0.1 s of game time later; setting them first would
    // let ResetBar undo them.
    Invoke(&StartScreenUI::ActivationStage2, STAGE_TWO_DELAY_SECONDS);
}

void StartScreenUI::ActivationStage2() {
    // The position is read when the delay ends, so a change made after Activate still counts.
    if (leagueProgressBar && gameData)
        leagueProgressBar->UpdateLeagueStagesSolid(gameData->userData.currentLeaguePos);
}

}  // namespace huck

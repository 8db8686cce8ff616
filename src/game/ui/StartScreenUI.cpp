#include "game/ui/StartScreenUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ShopScreenUI.hpp"
#include "game/ui/EnterNameUI.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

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
    play.pressedScale = 1.0f;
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
    engine::GameObject& progressHost = UiKit::Host(scene, "ChampionshipProgress", h);
    ChampionshipProgressUI& progress = progressHost.AddComponent<ChampionshipProgressUI>();
    engine::RectTransform& progressTab = UiKit::Element(scene, "ChampionshipTab", progressHost.transform(),
                                                        UiKit::TOP, {0.0f, -250.0f}, {640.0f, 110.0f});
    engine::Image& pill =
        UiKit::Box(scene, "Pill", progressTab.transform(), {0.05f, 0.1f, 0.3f, 0.5f},
                   engine::SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {640.0f, 110.0f});
    pill.cornerRadius = 55.0f;
    engine::RectTransform& road = UiKit::Group(scene, "ToWorldCup", progressTab.transform());
    progress.progressText = &UiKit::Label(scene, "Text", road.transform(), "", 50.0f, UiKit::WHITE,
                                          UiKit::CENTER, {0.0f, 0.0f}, {580.0f, 80.0f});
    engine::RectTransform& cup = UiKit::Group(scene, "WorldCup", progressTab.transform());
    UiKit::Box(scene, "Crown", cup.transform(), UiKit::YELLOW, engine::SpriteShape::Crown, UiKit::CENTER,
               {-200.0f, 0.0f}, {80.0f, 80.0f});
    UiKit::Label(scene, "Text", cup.transform(), "WORLD CUP", 54.0f, UiKit::YELLOW, UiKit::CENTER,
                 {40.0f, 0.0f}, {420.0f, 80.0f});
    cup.gameObject().SetActive(false);
    progress.championshipTab = &progressTab.gameObject();
    progress.progressToWorldCupTab = &road.gameObject();
    progress.worldCupTab = &cup.gameObject();
    progressTab.gameObject().SetActive(false);
    start.championshipProgressUI = progress;

    LeagueProgressBar& league = LeagueProgressBar::Build(scene, h, "LeagueBar", {0.0f, 460.0f});
    start.leagueProgressBarTab = &league.gameObject();
    start.leagueProgressBar = league;
    league.gameObject().SetActive(false);

    // The team name.
    engine::RectTransform& name =
        UiKit::Element(scene, "EnterName", h, UiKit::CENTER, {0.0f, 50.0f}, {820.0f, 240.0f});
    UiKit::Label(scene, "Caption", name.transform(), "YOUR TEAM", 44.0f, UiKit::WHITE, UiKit::CENTER,
                 {0.0f, 80.0f}, {760.0f, 60.0f});
    engine::InputField& field =
        engine::UiFactory::CreateInputField(scene, "Field", name.transform(), "TEAM NAME", 60.0f);
    field.characterLimit = 16;
    engine::Image& fieldBack = *field.GetComponent<engine::Image>();
    fieldBack.rectTransform()->anchoredPosition = {0.0f, -30.0f};
    fieldBack.rectTransform()->sizeDelta = {780.0f, 140.0f};
    fieldBack.cornerRadius = 70.0f;
    fieldBack.shadowColor = UiKit::SHADOW;
    fieldBack.outlineColor = {0.3f, 0.55f, 1.0f, 1.0f};
    fieldBack.outlineWidth = 5.0f;
    field.textComponent->alignment = engine::TextAnchor::MiddleCenter;
    field.placeholder->alignment = engine::TextAnchor::MiddleCenter;
    EnterNameUI& enter = name.gameObject().AddComponent<EnterNameUI>();
    enter.textField = field.textComponent;
    enter.inputTextField = &field;
    start.enterNameTab = &name.gameObject();
    name.gameObject().SetActive(false);

    // The shop entry.
    engine::GameObject& shopHost = UiKit::Host(scene, "ShopEntry", h);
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

void StartScreenUI::Activate(bool enabled) {
    if (tapToPlayTab) tapToPlayTab->SetActive(enabled);
    if (enterNameTab) enterNameTab->SetActive(enabled);
    if (shopScreenUI) shopScreenUI->ActivateTab(enabled);
    if (championshipProgressUI)
        championshipProgressUI->DelayedActivateTab(enabled, championshipProgressBarActivationDelay);
    // The league bar is reset and set again whichever way the screen goes.
    if (leagueProgressBarTab) leagueProgressBarTab->SetActive(enabled);
    if (leagueProgressBar) leagueProgressBar->ResetBar();
    Invoke(&StartScreenUI::ActivationStage2, STAGE_TWO_DELAY_SECONDS);
}

void StartScreenUI::ActivationStage2() {
    if (leagueProgressBar && gameData)
        leagueProgressBar->UpdateLeagueStagesSolid(gameData->userData.currentLeaguePos);
}

}  // namespace huck

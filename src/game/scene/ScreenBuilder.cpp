#include "game/scene/ScreenBuilder.hpp"

#include <functional>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/playfield/Disabler.hpp"
#include "game/settings/SettingsPanel.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/shop/ShopScreenUI.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/EnterNameUI.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/Flash.hpp"
#include "game/ui/FlashUI.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/MoneyUI.hpp"
#include "game/ui/NeedMoneyUI.hpp"
#include "game/ui/OnboardingTab.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "game/ui/UI_InternetConnectionErrorUI.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

namespace {

using engine::SpriteShape;
using glm::vec2;
using glm::vec4;

constexpr vec2 CENTER{0.5f, 0.5f};
constexpr vec2 TOP{0.5f, 1.0f};
constexpr vec2 BOTTOM{0.5f, 0.0f};
constexpr vec2 TOP_LEFT{0.0f, 1.0f};
constexpr vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr vec2 BOTTOM_LEFT{0.0f, 0.0f};

// A control without a picture still needs a trace of colour: the UI skips clear graphics when it
// looks for what a touch hit.
constexpr vec4 CLEAR_TARGET{1.0f, 1.0f, 1.0f, 0.004f};

constexpr int HUD_ORDER = 0;
constexpr int SCREENS_ORDER = 10;
constexpr int TOP_ORDER = 20;
constexpr int FLASH_ORDER = 100;

// Everything one panel build needs.
struct Ctx {
    engine::Scene& scene;
    GameUI& ui;
    engine::Ref<GameInput> input;
    const engine::AnimationLibrary& animations;
};

std::function<void()> Handler(const Ctx& c, void (GameInput::*op)()) {
    engine::Ref<GameInput> input = c.input;
    return [input, op] {
        if (GameInput* i = input.Get()) (i->*op)();
    };
}

// A host object that stays shown (so its panel's delayed calls and routines live on) with the
// panel's group below it.
engine::GameObject& Host(const Ctx& c, const std::string& name, engine::Transform& canvas) {
    return UiKit::Group(c.scene, name, canvas).gameObject();
}

engine::Text& TextOf(engine::Button& button) {
    return *button.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
}

// A tappable line of text without a pill behind it.
engine::Button& TextButton(const Ctx& c, const std::string& name, engine::Transform& parent,
                           const std::string& label, vec2 anchor, vec2 position, vec2 size,
                           std::function<void()> onClick) {
    engine::Button& button = UiKit::PillButton(c.scene, name, parent, label, CLEAR_TARGET, CLEAR_TARGET,
                                               anchor, position, size, std::move(onClick), 48.0f);
    engine::Image& image = *button.GetComponent<engine::Image>();
    image.shadowColor = vec4(0.0f);
    image.outlineWidth = 0.0f;
    TextOf(button).color = {1.0f, 1.0f, 1.0f, 0.85f};
    return button;
}

AppearAnimScript& Pop(engine::GameObject& object, float pause = 0.0f) {
    AppearAnimScript& pop = object.AddComponent<AppearAnimScript>();
    pop.appearPause = pause;
    pop.appearTimerStage1 = 0.28f;
    pop.appearTimerStage2 = 0.14f;
    pop.appearScaleModifierStage1 = 1.12f;
    return pop;
}

engine::Transform& Canvas(engine::Scene& scene, const std::string& name, int order) {
    return engine::UiFactory::CreateCanvas(scene, name, order).transform();
}

// Level bar: the level number over a pill track that fills, a start dot, a finish star and the
// disc marker travelling between them.
void BuildLevelBar(const Ctx& c, engine::Transform& hud) {
    engine::GameObject& host = Host(c, "LevelBar", hud);
    LevelBarUI& bar = host.AddComponent<LevelBarUI>();
    engine::RectTransform& tab =
        UiKit::Element(c.scene, "LevelBarTab", host.transform(), TOP, {0.0f, -230.0f}, {800.0f, 220.0f});
    engine::Transform& t = tab.transform();
    bar.levelBarTab = &tab.gameObject();
    engine::Text& level = UiKit::Label(c.scene, "Level", t, "LEVEL 1", 80.0f, UiKit::WHITE, CENTER,
                                       {0.0f, 55.0f}, {700.0f, 100.0f});
    level.outlineColor = {0.06f, 0.12f, 0.35f, 0.7f};
    level.outlineWidth = 5.0f;
    bar.currentLevel = &level;
    engine::Image& track = UiKit::Box(c.scene, "Track", t, {0.05f, 0.1f, 0.3f, 0.5f},
                                      SpriteShape::RoundedRect, CENTER, {0.0f, -40.0f}, {700.0f, 44.0f});
    track.cornerRadius = 22.0f;
    track.outlineColor = {1.0f, 1.0f, 1.0f, 0.55f};
    track.outlineWidth = 4.0f;
    engine::Image& fill = UiKit::Box(c.scene, "Fill", track.transform(), UiKit::ORANGE,
                                     SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.rectTransform()->Stretch(7.0f);
    fill.cornerRadius = 15.0f;
    fill.useGradient = true;
    fill.gradientTopColor = UiKit::YELLOW;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    bar.progressStripe = &fill;
    engine::Image& start = UiKit::Box(c.scene, "StartDot", t, UiKit::WHITE, SpriteShape::Circle, CENTER,
                                      {-350.0f, -40.0f}, {56.0f, 56.0f});
    start.shadowColor = UiKit::SHADOW;
    engine::Image& finish = UiKit::Box(c.scene, "FinishDot", t, UiKit::WHITE, SpriteShape::Circle, CENTER,
                                       {350.0f, -40.0f}, {84.0f, 84.0f});
    finish.shadowColor = UiKit::SHADOW;
    UiKit::Box(c.scene, "Star", finish.transform(), UiKit::ORANGE, SpriteShape::Star, CENTER, {0.0f, 0.0f},
               {58.0f, 58.0f});
    // The marker's own place is the track's centre; the two points give its local offsets.
    engine::RectTransform& from =
        UiKit::Element(c.scene, "StartPoint", t, CENTER, {0.0f, 0.0f}, {1.0f, 1.0f});
    from.transform().SetLocalPosition({-350.0f, 0.0f, 0.0f});
    engine::RectTransform& to = UiKit::Element(c.scene, "FinishPoint", t, CENTER, {0.0f, 0.0f}, {1.0f, 1.0f});
    to.transform().SetLocalPosition({350.0f, 0.0f, 0.0f});
    bar.startPoint = &from.transform();
    bar.finishPoint = &to.transform();
    engine::Image& marker = UiKit::Box(c.scene, "Marker", t, UiKit::YELLOW, GameIcons::Of(c.scene).disc, CENTER,
                                       {0.0f, -40.0f}, {96.0f, 96.0f});
    marker.outlineColor = UiKit::WHITE;
    marker.outlineWidth = 5.0f;
    marker.shadowColor = UiKit::SHADOW;
    marker.transform().SetLocalPosition({-350.0f, 0.0f, 0.0f});
    bar.frisbee = &marker.transform();
    tab.gameObject().SetActive(false);
    c.ui.levelBarUI = bar;
}

// Fever gauge: a dark disc with a blue ring that fills, a disc icon, and the flame of a fever
// throw; it slides in from the right edge.
void BuildFeverGauge(const Ctx& c, engine::Transform& hud) {
    engine::GameObject& host = Host(c, "Fever", hud);
    engine::RectTransform& tab = UiKit::Element(c.scene, "FeverTab", host.transform(), TOP_RIGHT,
                                                {-150.0f, -430.0f}, {230.0f, 230.0f});
    engine::RectTransform& slide = UiKit::Group(c.scene, "Slide", tab.transform());
    engine::RectTransform& pop = UiKit::Group(c.scene, "Pop", slide.transform());
    engine::Transform& p = pop.transform();
    engine::Image& glow = UiKit::Box(c.scene, "Glow", p, {1.0f, 0.6f, 0.2f, 0.0f}, SpriteShape::Glow, CENTER,
                                     {0.0f, 0.0f}, {380.0f, 380.0f});
    glow.additive = true;
    engine::Image& back = UiKit::Box(c.scene, "Back", p, {0.05f, 0.1f, 0.3f, 0.55f}, SpriteShape::Circle,
                                     CENTER, {0.0f, 0.0f}, {210.0f, 210.0f});
    back.outlineColor = {1.0f, 1.0f, 1.0f, 0.75f};
    back.outlineWidth = 5.0f;
    back.shadowColor = UiKit::SHADOW;
    engine::Image& ring = UiKit::Box(c.scene, "Ring", p, UiKit::BLUE, SpriteShape::Ring, CENTER, {0.0f, 0.0f},
                                     {184.0f, 184.0f});
    ring.ringThickness = 24.0f;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;  // from the top, clockwise
    ring.fillAmount = 0.0f;
    UiKit::Box(c.scene, "Icon", p, UiKit::WHITE, GameIcons::Of(c.scene).disc, CENTER, {0.0f, 0.0f}, {96.0f, 96.0f});
    engine::Image& flame = UiKit::Box(c.scene, "Flame", p, {1.0f, 0.42f, 0.1f, 0.0f}, SpriteShape::Flame,
                                      CENTER, {0.0f, 4.0f}, {120.0f, 140.0f});
    flame.useGradient = true;
    flame.gradientTopColor = {1.0f, 0.86f, 0.3f, 1.0f};
    flame.fillMethod = engine::FillMethod::Vertical;
    flame.fillOrigin = 0;
    UiKit::Label(c.scene, "Caption", p, "FEVER", 38.0f, UiKit::WHITE, CENTER, {0.0f, -140.0f},
                 {220.0f, 50.0f});

    FeverGainUI& fever = host.AddComponent<FeverGainUI>();
    fever.feverGainTab = &tab.gameObject();
    fever.feverTab = &UiKit::Animate(tab.gameObject(), c.animations, "FeverTab");
    fever.feverGainAnimator = &UiKit::Animate(pop.gameObject(), c.animations, "FeverGauge");
    fever.blueCircle = &ring;
    fever.redFlame = &flame;
    fever.feverPopObject = &pop.gameObject();
    tab.gameObject().SetActive(false);
    c.ui.feverGainUI = fever;
}

void BuildFlag(const Ctx& c, engine::Transform& parent, UI_Score::Flag& flag, bool player) {
    const float side = player ? -1.0f : 1.0f;
    engine::RectTransform& slot =
        UiKit::Element(c.scene, player ? "PlayerFlag" : "OpponentFlag", parent, player ? TOP_LEFT : TOP_RIGHT,
                       {-side * 265.0f, -150.0f}, {470.0f, 150.0f});
    engine::Image& cloth = UiKit::Box(c.scene, "Cloth", slot.transform(), player ? UiKit::BLUE : UiKit::RED,
                                      SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {470.0f, 150.0f});
    cloth.cornerRadius = 44.0f;
    cloth.useGradient = true;
    cloth.gradientTopColor = player ? UiKit::BLUE_TOP : UiKit::RED_TOP;
    cloth.shadowColor = UiKit::SHADOW;
    cloth.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    cloth.outlineWidth = 4.0f;
    engine::Text& name = UiKit::Label(c.scene, "Name", cloth.transform(), player ? "MY TEAM" : "OPPONENT",
                                      40.0f, UiKit::WHITE, CENTER, {side * 60.0f, 0.0f}, {300.0f, 70.0f});
    name.upperCase = true;
    engine::Image& badge = UiKit::Box(c.scene, "Badge", cloth.transform(), UiKit::WHITE, SpriteShape::Circle,
                                      CENTER, {-side * 160.0f, 0.0f}, {116.0f, 116.0f});
    engine::Text& score = UiKit::Label(c.scene, "Score", badge.transform(), "0", 80.0f, UiKit::INK, CENTER,
                                       {0.0f, 0.0f}, {110.0f, 100.0f});
    score.shadowColor = vec4(0.0f);
    flag.flagAnimator = &UiKit::Animate(slot.gameObject(), c.animations, player ? "FlagLeft" : "FlagRight");
    flag.teamName = &name;
    flag.scoreText = &score;
    flag.scoreAnimator = &UiKit::Animate(score.gameObject(), c.animations, "ScorePop");
}

void BuildScoreFlags(const Ctx& c, engine::Transform& hud) {
    engine::GameObject& host = Host(c, "Score", hud);
    UI_Score& score = host.AddComponent<UI_Score>();
    engine::RectTransform& tab = UiKit::Group(c.scene, "ScoreTab", host.transform());
    score.scoreUITab = &tab.gameObject();
    BuildFlag(c, tab.transform(), score.playerFlag, true);
    BuildFlag(c, tab.transform(), score.opponentFlag, false);
    tab.gameObject().SetActive(false);
    c.ui.scoreUI = score;
}

void BuildAnnouncement(const Ctx& c, engine::Transform& hud) {
    engine::GameObject& host = Host(c, "Announcement", hud);
    MatchAnnouncementUI& announcement = host.AddComponent<MatchAnnouncementUI>();
    engine::RectTransform& tab =
        UiKit::Element(c.scene, "AnnouncementTab", host.transform(), TOP, {0.0f, -680.0f}, {720.0f, 230.0f});
    engine::Image& card = UiKit::Box(c.scene, "Card", tab.transform(), {0.05f, 0.1f, 0.3f, 0.6f},
                                     SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {720.0f, 230.0f});
    card.cornerRadius = 48.0f;
    card.shadowColor = UiKit::SHADOW;
    engine::Transform& t = card.transform();
    engine::Image& flag = UiKit::Box(c.scene, "Flag", t, UiKit::WHITE, SpriteShape::RoundedRect, CENTER,
                                     {-250.0f, 62.0f}, {80.0f, 52.0f});
    flag.cornerRadius = 10.0f;
    announcement.countryFlag = &flag;
    announcement.countyName = &UiKit::Label(c.scene, "Country", t, "", 46.0f, UiKit::WHITE, CENTER,
                                            {30.0f, 62.0f}, {460.0f, 64.0f});
    announcement.leagueName =
        &UiKit::Label(c.scene, "League", t, "", 38.0f, UiKit::WHITE, CENTER, {0.0f, 2.0f}, {640.0f, 54.0f});
    announcement.matchName =
        &UiKit::Label(c.scene, "Match", t, "", 72.0f, UiKit::YELLOW, CENTER, {0.0f, -62.0f}, {660.0f, 84.0f});
    announcement.matchAnnouncementTab = &tab.gameObject();
    announcement.animator = &UiKit::Animate(tab.gameObject(), c.animations, "Announcement");
    tab.gameObject().SetActive(false);
    c.ui.matchAnnouncementUI = announcement;
}

// The how-to hint: a hand that presses, drags across and lifts over a faint track.
void BuildOnboarding(const Ctx& c, engine::Transform& hud) {
    engine::GameObject& host = Host(c, "Onboarding", hud);
    OnboardingUI& onboarding = host.AddComponent<OnboardingUI>();
    engine::RectTransform& tab = UiKit::Group(c.scene, "OnboardingTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Label(c.scene, "Hint", t, "HOLD AND DRAG TO AIM", 62.0f, UiKit::WHITE, BOTTOM, {0.0f, 560.0f},
                 {960.0f, 90.0f});
    UiKit::Label(c.scene, "Hint2", t, "RELEASE TO THROW", 46.0f, {1.0f, 1.0f, 1.0f, 0.85f}, BOTTOM,
                 {0.0f, 480.0f}, {900.0f, 64.0f});
    engine::Image& track = UiKit::Box(c.scene, "Trail", t, {1.0f, 1.0f, 1.0f, 0.0f}, SpriteShape::RoundedRect,
                                      BOTTOM, {0.0f, 330.0f}, {560.0f, 18.0f});
    track.cornerRadius = 9.0f;
    engine::Image& hand = UiKit::Box(c.scene, "Hand", t, UiKit::WHITE, SpriteShape::Hand, BOTTOM,
                                     {30.0f, 230.0f}, {210.0f, 210.0f});
    hand.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
    OnboardingTab& hint = tab.gameObject().AddComponent<OnboardingTab>();
    hint.hand = &hand.gameObject();
    hint.animator = &UiKit::Animate(tab.gameObject(), c.animations, "OnboardingHand");
    tab.gameObject().SetActive(false);
    onboarding.onboardingTab = &tab.gameObject();
    c.ui.onboardingUI = onboarding;
}

// The league bar of the start screen and the result panels: four stages on a line.
LeagueProgressBar& BuildLeagueBar(const Ctx& c, engine::Transform& parent, const std::string& name,
                                  vec2 position) {
    engine::RectTransform& slot = UiKit::Element(c.scene, name, parent, CENTER, position, {960.0f, 320.0f});
    engine::Transform& t = slot.transform();
    engine::Image& card = UiKit::Box(c.scene, "Card", t, {0.05f, 0.1f, 0.3f, 0.55f}, SpriteShape::RoundedRect,
                                     CENTER, {0.0f, 0.0f}, {960.0f, 320.0f});
    card.cornerRadius = 52.0f;
    card.shadowColor = UiKit::SHADOW;
    LeagueProgressBar& bar = slot.gameObject().AddComponent<LeagueProgressBar>();
    bar.championshipName = &UiKit::Label(c.scene, "Championship", t, "", 46.0f, UiKit::WHITE, CENTER,
                                         {0.0f, 110.0f}, {860.0f, 60.0f});
    bar.leagueName =
        &UiKit::Label(c.scene, "League", t, "", 40.0f, UiKit::WHITE, CENTER, {0.0f, 55.0f}, {860.0f, 54.0f});
    engine::Image& line = UiKit::Box(c.scene, "Line", t, {1.0f, 1.0f, 1.0f, 0.3f}, SpriteShape::RoundedRect,
                                     CENTER, {0.0f, -40.0f}, {660.0f, 14.0f});
    line.cornerRadius = 7.0f;
    engine::Image& lineFill = UiKit::Box(c.scene, "Fill", line.transform(), UiKit::YELLOW,
                                         SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    lineFill.rectTransform()->Stretch();
    lineFill.cornerRadius = 7.0f;
    lineFill.fillMethod = engine::FillMethod::Horizontal;
    lineFill.fillAmount = 0.0f;
    bar.progressLine = &lineFill;
    bar.solidProgressLineCompletedStates = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    bar.solidProgressLineShouldCompleteStates = {0.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    for (int i = 0; i < 4; ++i) {
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        engine::Image& stage = UiKit::Box(c.scene, "Stage" + std::to_string(i), t, bar.idleColor,
                                          SpriteShape::Circle, CENTER, {x, -40.0f}, {104.0f, 104.0f});
        stage.outlineColor = UiKit::WHITE;
        stage.outlineWidth = 5.0f;
        engine::Text& label = UiKit::Label(c.scene, "Name", stage.transform(), "", 34.0f, UiKit::WHITE,
                                           CENTER, {0.0f, -82.0f}, {200.0f, 50.0f});
        // The stage names take the league's colours, a pure red among them: a dark rim keeps
        // every one readable on the card.
        label.outlineColor = {0.02f, 0.04f, 0.14f, 0.95f};
        label.outlineWidth = 6.0f;
        engine::Image& cross = UiKit::Box(c.scene, "Cross", stage.transform(), UiKit::RED, SpriteShape::Cross,
                                          CENTER, {0.0f, 0.0f}, {72.0f, 72.0f});
        cross.gameObject().SetActive(false);
        bar.stages.push_back({&stage, &label, &cross.gameObject()});
    }
    return bar;
}

// What a result panel shows at the match levels: the result line, the banner and the league bar.
EndScreenGameStateUpdater& BuildResult(const Ctx& c, engine::GameObject& host, engine::Transform& tab,
                                       float resultY, float leagueBarY,
                                       engine::GameObject*& leagueBarObject) {
    EndScreenGameStateUpdater& updater = host.AddComponent<EndScreenGameStateUpdater>();
    updater.congratsSmileText = &UiKit::Label(c.scene, "Result", tab, "", 72.0f, UiKit::YELLOW, CENTER,
                                              {0.0f, resultY}, {900.0f, 100.0f});
    engine::Image& banner = UiKit::Box(c.scene, "Banner", tab, updater.winColor, SpriteShape::RoundedRect,
                                       CENTER, {0.0f, resultY}, {860.0f, 140.0f});
    banner.cornerRadius = 70.0f;
    banner.shadowColor = UiKit::SHADOW;
    banner.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    banner.outlineWidth = 5.0f;
    updater.congratsTab = &banner.gameObject();
    updater.congratsTabImage = &banner;
    updater.congratsTabText = &UiKit::Label(c.scene, "Text", banner.transform(), "", 68.0f, UiKit::WHITE,
                                            CENTER, {0.0f, 0.0f}, {800.0f, 110.0f});
    banner.gameObject().SetActive(false);
    LeagueProgressBar& bar = BuildLeagueBar(c, tab, "LeagueBar", {0.0f, leagueBarY});
    bar.gameObject().SetActive(false);
    updater.leagueProgressBarObject = &bar.gameObject();
    updater.leagueProgressBar = &bar;
    leagueBarObject = &bar.gameObject();
    return updater;
}

void BuildLevelPassed(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "LevelPassed", screens);
    engine::RectTransform& tab = UiKit::Group(c.scene, "LevelPassedTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(c.scene, "Dim", t, UiKit::DIM);
    engine::Image& glow = UiKit::Box(c.scene, "Glow", t, {1.0f, 0.82f, 0.3f, 0.55f}, SpriteShape::Glow,
                                     CENTER, {0.0f, 560.0f}, {1100.0f, 1100.0f});
    glow.additive = true;
    engine::Image& star = UiKit::Box(c.scene, "Star", t, UiKit::YELLOW, SpriteShape::Star, CENTER,
                                     {0.0f, 560.0f}, {380.0f, 380.0f});
    star.outlineColor = UiKit::WHITE;
    star.outlineWidth = 10.0f;
    star.shadowColor = UiKit::SHADOW;
    UiKit::Animate(star.gameObject(), c.animations, "Spin");
    Pop(star.gameObject());
    engine::Text& title = UiKit::Label(c.scene, "Title", t, "AWESOME!", 150.0f, UiKit::YELLOW, CENTER,
                                       {0.0f, 280.0f}, {1000.0f, 190.0f});
    title.outlineColor = {0.75f, 0.3f, 0.05f, 1.0f};
    title.outlineWidth = 8.0f;
    Pop(title.gameObject(), 0.1f);
    UiKit::Label(c.scene, "Subtitle", t, "LEVEL PASSED", 64.0f, UiKit::WHITE, CENTER, {0.0f, 150.0f},
                 {900.0f, 90.0f});

    LevelPassedUI& panel = host.AddComponent<LevelPassedUI>();
    engine::GameObject* leagueBar = nullptr;
    EndScreenGameStateUpdater& updater = BuildResult(c, host, t, 30.0f, -250.0f, leagueBar);
    engine::Button& next = UiKit::PillButton(c.scene, "Continue", t, "CONTINUE", UiKit::GREEN,
                                             UiKit::GREEN_TOP, BOTTOM, {0.0f, 360.0f}, {680.0f, 180.0f},
                                             Handler(c, &GameInput::NextLevelButtonPressed), 72.0f);
    Pop(next.gameObject(), 0.25f);
    updater.buttonObject = &next.gameObject();
    updater.buttonText = &TextOf(next);
    panel.levelPassedTab = &tab.gameObject();
    panel.leagueProgressTab = leagueBar;
    panel.button = &next.gameObject();
    panel.endScreenGameStateUpdater = updater;
    tab.gameObject().SetActive(false);
    c.ui.levelPassedUI = panel;
}

void BuildGameOver(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "GameOver", screens);
    engine::RectTransform& tab = UiKit::Group(c.scene, "GameOverTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(c.scene, "Dim", t, {0.16f, 0.04f, 0.12f, 0.6f});
    engine::Image& disc = UiKit::Box(c.scene, "Disc", t, {0.85f, 0.87f, 0.95f, 1.0f}, GameIcons::Of(c.scene).disc,
                                     CENTER, {0.0f, 560.0f}, {300.0f, 300.0f});
    disc.shadowColor = UiKit::SHADOW;
    engine::Image& cross = UiKit::Box(c.scene, "Cross", disc.transform(), UiKit::RED, SpriteShape::Cross,
                                      CENTER, {90.0f, 90.0f}, {150.0f, 150.0f});
    cross.outlineColor = UiKit::WHITE;
    cross.outlineWidth = 8.0f;
    Pop(disc.gameObject());
    engine::Text& title = UiKit::Label(c.scene, "Title", t, "OOPS!", 170.0f, UiKit::RED_TOP, CENTER,
                                       {0.0f, 300.0f}, {1020.0f, 200.0f});
    title.outlineColor = UiKit::WHITE;
    title.outlineWidth = 7.0f;
    Pop(title.gameObject(), 0.1f);
    UiKit::Label(c.scene, "Subtitle", t, "THE DISC WAS LOST", 60.0f, UiKit::WHITE, CENTER, {0.0f, 170.0f},
                 {900.0f, 84.0f});

    GameOverUI& panel = host.AddComponent<GameOverUI>();
    engine::GameObject* leagueBar = nullptr;
    EndScreenGameStateUpdater& updater = BuildResult(c, host, t, 60.0f, -180.0f, leagueBar);
    engine::Button& revive = UiKit::PillButton(c.scene, "Revive", t, "REVIVE", UiKit::ORANGE,
                                               UiKit::ORANGE_TOP, BOTTOM, {0.0f, 470.0f}, {700.0f, 190.0f},
                                               Handler(c, &GameInput::DefendButtonPressed), 76.0f);
    engine::Text& reviveLabel = TextOf(revive);
    reviveLabel.rectTransform()->anchoredPosition = {50.0f, 0.0f};
    engine::Image& play = UiKit::Box(c.scene, "Video", revive.transform(), UiKit::WHITE, SpriteShape::Circle,
                                     {0.0f, 0.5f}, {100.0f, 0.0f}, {116.0f, 116.0f});
    UiKit::Box(c.scene, "Play", play.transform(), UiKit::ORANGE, SpriteShape::Triangle, CENTER, {6.0f, 0.0f},
               {56.0f, 56.0f});
    UiKit::Label(c.scene, "Offer", t, "WATCH A VIDEO TO PLAY ON", 40.0f, {1.0f, 1.0f, 1.0f, 0.9f}, BOTTOM,
                 {0.0f, 615.0f}, {900.0f, 56.0f});
    Pop(revive.gameObject(), 0.2f);
    engine::Button& noThanks = TextButton(c, "NoThanks", t, "NO THANKS", BOTTOM, {0.0f, 300.0f},
                                          {460.0f, 100.0f}, Handler(c, &GameInput::DefendNoButtonPressed));
    engine::Button& restart = UiKit::PillButton(c.scene, "Restart", t, "RESTART", UiKit::BLUE,
                                                UiKit::BLUE_TOP, BOTTOM, {0.0f, 470.0f}, {680.0f, 180.0f},
                                                Handler(c, &GameInput::RestartButtonPressed), 72.0f);
    restart.gameObject().SetActive(false);  // the revive offer comes first
    updater.buttonObject = &restart.gameObject();
    updater.buttonText = &TextOf(restart);
    updater.buttonReviveObject = &revive.gameObject();
    updater.noThanksObject = &noThanks.gameObject();
    panel.gameOverTab = &tab.gameObject();
    panel.leagueProgressTab = leagueBar;
    panel.endScreenGameStateUpdater = updater;
    tab.gameObject().SetActive(false);
    c.ui.gameOverUI = panel;
}

void BuildStartScreen(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "StartScreen", screens);
    StartScreenUI& start = host.AddComponent<StartScreenUI>();
    engine::Transform& h = host.transform();

    // Tap anywhere to play: a clear catcher under everything else of the screen.
    engine::RectTransform& tap = UiKit::Group(c.scene, "TapToPlay", h);
    engine::Image& catcher = UiKit::Cover(c.scene, "Catcher", tap.transform(), CLEAR_TARGET);
    catcher.raycastTarget = true;
    engine::Button& play = catcher.gameObject().AddComponent<engine::Button>();
    play.pressedScale = 1.0f;
    play.onClick.AddListener(Handler(c, &GameInput::PlayButtonPressed));
    engine::Image& shade = UiKit::Box(c.scene, "Shade", tap.transform(), {0.05f, 0.08f, 0.2f, 0.35f},
                                      SpriteShape::Rect, BOTTOM, {0.0f, 250.0f}, {1080.0f, 500.0f});
    shade.useGradient = true;
    shade.gradientTopColor = {0.05f, 0.08f, 0.2f, 0.0f};
    engine::Text& call = UiKit::Label(c.scene, "Call", tap.transform(), "TAP TO PLAY", 110.0f, UiKit::WHITE,
                                      BOTTOM, {0.0f, 250.0f}, {1000.0f, 150.0f});
    call.outlineColor = {0.1f, 0.2f, 0.5f, 0.8f};
    call.outlineWidth = 6.0f;
    UiKit::Animate(call.gameObject(), c.animations, "Pulse");
    start.tapToPlayTab = &tap.gameObject();

    // The road to the world cup and the league.
    engine::GameObject& progressHost = Host(c, "ChampionshipProgress", h);
    ChampionshipProgressUI& progress = progressHost.AddComponent<ChampionshipProgressUI>();
    engine::RectTransform& progressTab = UiKit::Element(c.scene, "ChampionshipTab", progressHost.transform(),
                                                        TOP, {0.0f, -250.0f}, {640.0f, 110.0f});
    engine::Image& pill = UiKit::Box(c.scene, "Pill", progressTab.transform(), {0.05f, 0.1f, 0.3f, 0.5f},
                                     SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {640.0f, 110.0f});
    pill.cornerRadius = 55.0f;
    engine::RectTransform& road = UiKit::Group(c.scene, "ToWorldCup", progressTab.transform());
    progress.progressText = &UiKit::Label(c.scene, "Text", road.transform(), "", 50.0f, UiKit::WHITE, CENTER,
                                          {0.0f, 0.0f}, {580.0f, 80.0f});
    engine::RectTransform& cup = UiKit::Group(c.scene, "WorldCup", progressTab.transform());
    UiKit::Box(c.scene, "Crown", cup.transform(), UiKit::YELLOW, GameIcons::Of(c.scene).crown, CENTER, {-200.0f, 0.0f},
               {80.0f, 80.0f});
    UiKit::Label(c.scene, "Text", cup.transform(), "WORLD CUP", 54.0f, UiKit::YELLOW, CENTER, {40.0f, 0.0f},
                 {420.0f, 80.0f});
    cup.gameObject().SetActive(false);
    progress.championshipTab = &progressTab.gameObject();
    progress.progressToWorldCupTab = &road.gameObject();
    progress.worldCupTab = &cup.gameObject();
    progressTab.gameObject().SetActive(false);
    start.championshipProgressUI = progress;

    LeagueProgressBar& league = BuildLeagueBar(c, h, "LeagueBar", {0.0f, 460.0f});
    start.leagueProgressBarTab = &league.gameObject();
    start.leagueProgressBar = league;
    league.gameObject().SetActive(false);

    // The team name.
    engine::RectTransform& name =
        UiKit::Element(c.scene, "EnterName", h, CENTER, {0.0f, 50.0f}, {820.0f, 240.0f});
    UiKit::Label(c.scene, "Caption", name.transform(), "YOUR TEAM", 44.0f, UiKit::WHITE, CENTER,
                 {0.0f, 80.0f}, {760.0f, 60.0f});
    engine::InputField& field =
        engine::UiFactory::CreateInputField(c.scene, "Field", name.transform(), "TEAM NAME", 60.0f);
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
    enter.gameInput = c.input;
    start.enterNameTab = &name.gameObject();
    name.gameObject().SetActive(false);

    // The shop entry.
    engine::GameObject& shopHost = Host(c, "ShopEntry", h);
    ShopScreenUI& shopEntry = shopHost.AddComponent<ShopScreenUI>();
    engine::Button& shop = UiKit::PillButton(c.scene, "Shop", shopHost.transform(), "SHOP", UiKit::BLUE,
                                             UiKit::BLUE_TOP, BOTTOM_LEFT, {230.0f, 520.0f}, {340.0f, 140.0f},
                                             Handler(c, &GameInput::ShopButtonPressed), 60.0f);
    shopEntry.shopButtonTab = &shop.gameObject();
    shop.gameObject().SetActive(false);
    start.shopScreenUI = shopEntry;

    tap.gameObject().SetActive(false);
    c.ui.startScreenUI = start;
}

void BuildRewardScreen(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "RewardScreen", screens);
    RewardScreenUI& reward = host.AddComponent<RewardScreenUI>();
    engine::RectTransform& tab = UiKit::Group(c.scene, "RewardTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(c.scene, "Dim", t, UiKit::DIM);
    engine::Image& card = UiKit::Card(c.scene, "Card", t, CENTER, {0.0f, 120.0f}, {900.0f, 860.0f});
    Pop(card.gameObject());
    engine::Transform& k = card.transform();
    UiKit::Label(c.scene, "Title", k, "NEW OUTFIT", 90.0f, UiKit::INK, CENTER, {0.0f, 320.0f},
                 {800.0f, 120.0f})
        .shadowColor = vec4(0.0f);
    engine::Image& icon = UiKit::Box(c.scene, "Icon", k, UiKit::BLUE, SpriteShape::Circle, CENTER,
                                     {0.0f, 110.0f}, {240.0f, 240.0f});
    icon.useGradient = true;
    icon.gradientTopColor = UiKit::BLUE_TOP;
    UiKit::Box(c.scene, "Star", icon.transform(), UiKit::WHITE, SpriteShape::Star, CENTER, {0.0f, 0.0f},
               {150.0f, 150.0f});
    engine::Image& barBack = UiKit::Box(c.scene, "Bar", k, {0.12f, 0.15f, 0.3f, 0.15f},
                                        SpriteShape::RoundedRect, CENTER, {0.0f, -100.0f}, {720.0f, 70.0f});
    barBack.cornerRadius = 35.0f;
    engine::Image& fill = UiKit::Box(c.scene, "Fill", barBack.transform(), UiKit::GREEN,
                                     SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.rectTransform()->Stretch(8.0f);
    fill.cornerRadius = 27.0f;
    fill.useGradient = true;
    fill.gradientTopColor = UiKit::GREEN_TOP;
    fill.fillMethod = engine::FillMethod::Horizontal;
    reward.barProgress = &fill;
    engine::Text& percent = UiKit::Label(c.scene, "Percent", barBack.transform(), "0%", 48.0f, UiKit::WHITE,
                                         CENTER, {0.0f, 0.0f}, {300.0f, 60.0f});
    reward.barProgressPercent = &percent;
    engine::Button& watch = UiKit::PillButton(
        c.scene, "Watch", k, "WATCH VIDEO", UiKit::ORANGE, UiKit::ORANGE_TOP, CENTER, {0.0f, -270.0f},
        {680.0f, 170.0f}, Handler(c, &GameInput::RewardSectionProgressButtonPressed), 68.0f);
    engine::Button& next = UiKit::PillButton(c.scene, "Next", k, "CONTINUE", UiKit::GREEN, UiKit::GREEN_TOP,
                                             CENTER, {0.0f, -270.0f}, {680.0f, 170.0f},
                                             Handler(c, &GameInput::NextLevelButtonPressed), 68.0f);
    engine::Button& shopNow =
        UiKit::PillButton(c.scene, "ShopNow", k, "SHOP NOW", UiKit::BLUE, UiKit::BLUE_TOP, CENTER,
                          {0.0f, -270.0f}, {680.0f, 170.0f}, Handler(c, &GameInput::RewardShopOpen), 68.0f);
    engine::Button& no = TextButton(c, "NoThanks", t, "NO THANKS", BOTTOM, {0.0f, 330.0f}, {460.0f, 100.0f},
                                    Handler(c, &GameInput::Reward10NoButtonPressed));
    next.gameObject().SetActive(false);
    shopNow.gameObject().SetActive(false);
    reward.rewardTab = &tab.gameObject();
    reward.rewardIncrementingButton = &watch.gameObject();
    reward.nextGameButton = &next.gameObject();
    reward.noThanksButton = &no.gameObject();
    reward.shopNowButton = &shopNow.gameObject();
    tab.gameObject().SetActive(false);
    c.ui.rewardScreenUI = reward;
}

void BuildShop(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "Shop", screens);
    UI_ShopScreen& shop = host.AddComponent<UI_ShopScreen>();
    engine::RectTransform& tab = UiKit::Group(c.scene, "ShopTab", host.transform());
    engine::Transform& t = tab.transform();
    engine::Image& back = UiKit::Cover(c.scene, "Back", t, {0.08f, 0.14f, 0.36f, 1.0f});
    back.useGradient = true;
    back.gradientTopColor = {0.2f, 0.4f, 0.85f, 1.0f};
    back.raycastTarget = true;
    UiKit::Label(c.scene, "Title", t, "SHOP", 130.0f, UiKit::WHITE, TOP, {0.0f, -330.0f}, {800.0f, 160.0f});
    const char* sections[] = {"BODY", "SHORTS", "T-SHIRT", "BOOTS", "CAP", "GLOVES"};
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -230.0f : 230.0f;
        const float y = 330.0f - 250.0f * static_cast<float>(i / 2);
        engine::Image& tile = UiKit::Box(c.scene, sections[i], t, {1.0f, 1.0f, 1.0f, 0.16f},
                                         SpriteShape::RoundedRect, CENTER, {x, y}, {400.0f, 210.0f});
        tile.cornerRadius = 40.0f;
        tile.outlineColor = {1.0f, 1.0f, 1.0f, 0.4f};
        tile.outlineWidth = 4.0f;
        UiKit::Label(c.scene, "Name", tile.transform(), sections[i], 50.0f, UiKit::WHITE, CENTER,
                     {0.0f, 0.0f}, {360.0f, 70.0f});
    }
    UiKit::PillButton(c.scene, "Close", t, "CLOSE", UiKit::RED, UiKit::RED_TOP, BOTTOM, {0.0f, 260.0f},
                      {560.0f, 160.0f}, Handler(c, &GameInput::CloseShopButtonPressed), 64.0f);
    shop.shopTab = &tab.gameObject();
    tab.gameObject().SetActive(false);
    c.ui.shopScreeUI = shop;
}

void BuildNeedMoney(const Ctx& c, engine::Transform& screens) {
    engine::GameObject& host = Host(c, "NeedMoney", screens);
    NeedMoneyUI& need = host.AddComponent<NeedMoneyUI>();
    engine::Image& card =
        UiKit::Card(c.scene, "NeedMoneyTab", host.transform(), CENTER, {0.0f, 0.0f}, {760.0f, 360.0f});
    UiKit::Label(c.scene, "Title", card.transform(), "NOT ENOUGH MONEY", 60.0f, UiKit::INK, CENTER,
                 {0.0f, 70.0f}, {700.0f, 90.0f})
        .shadowColor = vec4(0.0f);
    need.needMoneyText = &UiKit::Label(c.scene, "Amount", card.transform(), "$0", 80.0f, UiKit::ORANGE,
                                       CENTER, {0.0f, -50.0f}, {600.0f, 110.0f});
    need.needMoneyTab = &card.gameObject();
    card.gameObject().SetActive(false);
    c.ui.needMoneyUI = need;
}

void BuildMoney(const Ctx& c, engine::Transform& top) {
    engine::GameObject& host = Host(c, "Money", top);
    MoneyUI& money = host.AddComponent<MoneyUI>();
    engine::RectTransform& tab = UiKit::Element(c.scene, "MoneyTab", host.transform(), TOP_RIGHT,
                                                {-210.0f, -100.0f}, {340.0f, 110.0f});
    engine::Image& pill = UiKit::Box(c.scene, "Pill", tab.transform(), {0.05f, 0.1f, 0.3f, 0.6f},
                                     SpriteShape::RoundedRect, CENTER, {0.0f, 0.0f}, {340.0f, 110.0f});
    pill.cornerRadius = 55.0f;
    pill.outlineColor = {1.0f, 1.0f, 1.0f, 0.5f};
    pill.outlineWidth = 4.0f;
    UiKit::Box(c.scene, "Coin", tab.transform(), UiKit::YELLOW, GameIcons::Of(c.scene).coin, CENTER, {-115.0f, 0.0f},
               {90.0f, 90.0f});
    engine::Text& amount = UiKit::Label(c.scene, "Amount", tab.transform(), "$0", 60.0f, UiKit::WHITE, CENTER,
                                        {40.0f, 0.0f}, {220.0f, 90.0f});
    amount.alignment = engine::TextAnchor::MiddleLeft;
    AppearAnimScript& popUp = tab.gameObject().AddComponent<AppearAnimScript>();
    popUp.appearTimerStage1 = 0.25f;
    popUp.appearTimerStage2 = 0.12f;
    popUp.appearScaleModifierStage1 = 1.15f;
    popUp.appearScaleModifierStage0 = 0.6f;
    money.moneyTab = &tab.gameObject();
    money.moneyText = &amount;
    money.moneyPopUp = popUp;
    tab.gameObject().SetActive(false);
    c.ui.moneyUI = money;
}

// The toast that says a video needs the internet: it hides itself after a while or when tapped.
void BuildNoInternetHint(const Ctx& c, engine::Transform& top) {
    engine::GameObject& host = Host(c, "InternetConnectionError", top);
    UI_InternetConnectionErrorUI& ui = host.AddComponent<UI_InternetConnectionErrorUI>();
    engine::Image& toast = UiKit::Box(c.scene, "Hint", host.transform(), {0.06f, 0.09f, 0.24f, 0.94f},
                                      SpriteShape::RoundedRect, CENTER, {0.0f, -60.0f}, {900.0f, 240.0f});
    toast.cornerRadius = 60.0f;
    toast.outlineColor = {1.0f, 1.0f, 1.0f, 0.35f};
    toast.outlineWidth = 5.0f;
    toast.shadowColor = UiKit::SHADOW;
    toast.raycastTarget = true;
    engine::Image& badge = UiKit::Box(c.scene, "Badge", toast.transform(), UiKit::RED, SpriteShape::Circle,
                                      CENTER, {-320.0f, 0.0f}, {150.0f, 150.0f});
    badge.outlineColor = UiKit::WHITE;
    badge.outlineWidth = 8.0f;
    UiKit::Box(c.scene, "Cross", badge.transform(), UiKit::WHITE, SpriteShape::Cross, CENTER, {0.0f, 0.0f},
               {70.0f, 70.0f});
    engine::Text& title = UiKit::Label(c.scene, "Title", toast.transform(), "NO INTERNET", 80.0f, UiKit::WHITE,
                                       CENTER, {90.0f, 35.0f}, {640.0f, 100.0f});
    title.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& body = UiKit::Label(c.scene, "Body", toast.transform(), "CONNECT TO WATCH THE VIDEO", 38.0f,
                                      {1.0f, 1.0f, 1.0f, 0.8f}, CENTER, {90.0f, -50.0f}, {640.0f, 56.0f});
    body.alignment = engine::TextAnchor::MiddleLeft;
    Disabler& disabler = toast.gameObject().AddComponent<Disabler>();
    disabler.disableTimer = 2.5f;
    disabler.tab = &toast.gameObject();
    engine::Button& tap = toast.gameObject().AddComponent<engine::Button>();
    tap.onClick.AddListener([d = engine::Ref<Disabler>(&disabler)] {
        if (d) d->DisableOnTap();
    });
    Pop(toast.gameObject());
    ui.hint = &toast.gameObject();
    toast.gameObject().SetActive(false);
}

// The gear and its bar (the settings panel's own build), bound to the handlers.
void BuildSettings(const Ctx& c, engine::Transform& top) {
    const SettingsPanel::Parts parts = SettingsPanel::Build(c.scene, top);
    parts.gearButton->onClick.AddListener(Handler(c, &GameInput::SettingsButtonPressed));
    parts.soundButton->onClick.AddListener(Handler(c, &GameInput::SoundButtonPressed));
    parts.vibrationButton->onClick.AddListener(Handler(c, &GameInput::VibrationButtonPressed));
    c.ui.settingsUI = parts.settingsUI;
}

// The congratulation after the last level before the matches, with the way into them.
void BuildTournamentCongrats(const Ctx& c, engine::Transform& top) {
    engine::RectTransform& tab = UiKit::Group(c.scene, "TournamentCongrats", top);
    engine::Transform& t = tab.transform();
    // Opaque: the level-passed panel it comes over must not show through.
    engine::Image& dim = UiKit::Cover(c.scene, "Dim", t, {0.05f, 0.08f, 0.22f, 1.0f});
    dim.useGradient = true;
    dim.gradientTopColor = {0.12f, 0.2f, 0.5f, 1.0f};
    dim.raycastTarget = true;
    engine::Image& glow = UiKit::Box(c.scene, "Glow", t, {1.0f, 0.8f, 0.25f, 0.6f}, SpriteShape::Glow, CENTER,
                                     {0.0f, 450.0f}, {1100.0f, 1100.0f});
    glow.additive = true;
    engine::Image& crown = UiKit::Box(c.scene, "Crown", t, UiKit::YELLOW, GameIcons::Of(c.scene).crown, CENTER,
                                      {0.0f, 480.0f}, {360.0f, 360.0f});
    crown.outlineColor = UiKit::WHITE;
    crown.outlineWidth = 8.0f;
    Pop(crown.gameObject());
    engine::Text& title = UiKit::Label(c.scene, "Title", t, "CHAMPIONSHIP", 120.0f, UiKit::YELLOW, CENTER,
                                       {0.0f, 200.0f}, {1020.0f, 160.0f});
    title.outlineColor = {0.75f, 0.3f, 0.05f, 1.0f};
    title.outlineWidth = 7.0f;
    Pop(title.gameObject(), 0.1f);
    UiKit::Label(c.scene, "Subtitle", t, "UNLOCKED!", 90.0f, UiKit::WHITE, CENTER, {0.0f, 70.0f},
                 {900.0f, 120.0f});
    UiKit::Label(c.scene, "Note", t, "FROM NOW ON EVERY LEVEL\nIS A POINT OF A MATCH", 46.0f,
                 {1.0f, 1.0f, 1.0f, 0.9f}, CENTER, {0.0f, -60.0f}, {940.0f, 120.0f});
    engine::Button& go = UiKit::PillButton(c.scene, "Play", t, "PLAY THE CHAMPIONSHIP", UiKit::ORANGE,
                                           UiKit::ORANGE_TOP, BOTTOM, {0.0f, 380.0f}, {860.0f, 180.0f},
                                           Handler(c, &GameInput::TryTournament), 62.0f);
    Pop(go.gameObject(), 0.25f);
    tab.gameObject().SetActive(false);
    c.ui.tournamentCongrats = &tab.gameObject();
}

engine::GameObject& BuildFlashObject(const Ctx& c, const std::string& name, engine::Transform& parent,
                                     const vec4& start, const vec4& finish, float seconds) {
    engine::Image& image = UiKit::Cover(c.scene, name, parent, start);
    Flash& flash = image.gameObject().AddComponent<Flash>();
    flash.flash = &image;
    flash.startColor = start;
    flash.finishColor = finish;
    flash.flashTimer = seconds;
    image.gameObject().SetActive(false);
    return image.gameObject();
}

void BuildFlashes(const Ctx& c, engine::Transform& canvas) {
    engine::GameObject& host = Host(c, "Flashes", canvas);
    FlashUI& flashes = host.AddComponent<FlashUI>();
    flashes.flash = &BuildFlashObject(c, "Flash", host.transform(), {1.0f, 1.0f, 1.0f, 0.9f},
                                      {1.0f, 1.0f, 1.0f, 0.0f}, 0.3f);
    flashes.blackFlash = &BuildFlashObject(c, "BlackFlash", host.transform(), {0.0f, 0.0f, 0.0f, 1.0f},
                                           {0.0f, 0.0f, 0.0f, 0.0f}, 0.45f);
    c.ui.flashUI = flashes;
}

}  // namespace

const std::vector<std::string>& ScreenBuilder::RequiredControllers() {
    static const std::vector<std::string> names{"FeverTab",     "FeverGauge", "OnboardingHand",
                                                "FlagLeft",     "FlagRight",  "ScorePop",
                                                "Announcement", "Pulse",      "Spin"};
    return names;
}

void ScreenBuilder::Build(engine::Scene& scene, GameUI& gameUI, GameInput& gameInput,
                          const engine::AnimationLibrary& animations) {
    const Ctx c{scene, gameUI, &gameInput, animations};
    engine::Transform& hud = Canvas(scene, "HUD", HUD_ORDER);
    BuildLevelBar(c, hud);
    BuildFeverGauge(c, hud);
    BuildScoreFlags(c, hud);
    BuildAnnouncement(c, hud);
    BuildOnboarding(c, hud);
    engine::Transform& screens = Canvas(scene, "Screens", SCREENS_ORDER);
    BuildStartScreen(c, screens);
    BuildLevelPassed(c, screens);
    BuildGameOver(c, screens);
    BuildRewardScreen(c, screens);
    BuildShop(c, screens);
    BuildNeedMoney(c, screens);
    engine::Transform& top = Canvas(scene, "Top", TOP_ORDER);
    BuildTournamentCongrats(c, top);
    BuildMoney(c, top);
    BuildSettings(c, top);
    BuildNoInternetHint(c, top);
    BuildFlashes(c, Canvas(scene, "Flashes", FLASH_ORDER));
}

}  // namespace huck

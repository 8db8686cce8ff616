/*
 * Shows how far the disc has come through the level, as a filling stripe and a marker that moves
 * between two points. While a round is played, Update reads the progress from the game data and
 * hands it to UpdateProgress, which moves both. A reset writes the level number and returns both
 * to the start, while passing the level fills the stripe. These two events arrive as actions
 * through Other.
 */
#include "game/ui/LevelBarUI.hpp"
#include "engine/core/Scene.hpp"

#include <glm/common.hpp>

#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/ui/FillFraction.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

LevelBarUI::Parts LevelBarUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    using engine::SpriteShape;
    engine::GameObject& host = UiKit::Host(scene, "LevelBar", canvas);
    LevelBarUI& bar = host.AddComponent<LevelBarUI>();
    engine::RectTransform& tab =
        UiKit::Element(scene, "LevelBarTab", host.transform(), UiKit::TOP, {0.0f, -230.0f}, {800.0f, 220.0f});
    engine::Transform& t = tab.transform();
    bar.levelBarTab = &tab.gameObject();
    engine::Text& level = UiKit::Label(scene, "Level", t, "LEVEL 1", 80.0f, UiKit::WHITE, UiKit::CENTER,
                                       {0.0f, 55.0f}, {700.0f, 100.0f});
    level.outlineColor = {0.06f, 0.12f, 0.35f, 0.7f};
    level.outlineWidth = 5.0f;
    bar.currentLevel = &level;
    engine::Image& track = UiKit::Box(scene, "Track", t, {0.05f, 0.1f, 0.3f, 0.5f}, SpriteShape::RoundedRect,
                                      UiKit::CENTER, {0.0f, -40.0f}, {700.0f, 44.0f});
    track.cornerRadius = 22.0f;
    track.outlineColor = {1.0f, 1.0f, 1.0f, 0.55f};
    track.outlineWidth = 4.0f;
    engine::Image& fill = UiKit::Box(scene, "Fill", track.transform(), UiKit::ORANGE,
                                     SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The fill is inset by 7 within the track, and the track's corner radius of 22 less 7 gives
    // the 15 below, so the rounded ends of the two follow each other.
    fill.rectTransform()->Stretch(7.0f);
    fill.cornerRadius = 15.0f;
    fill.useGradient = true;
    fill.gradientTopColor = UiKit::YELLOW;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    bar.progressStripe = &fill;
    // The track is 700 wide around the centre, so 350 to either side puts this dot and the finish
    // dot on its ends.
    engine::Image& start = UiKit::Box(scene, "StartDot", t, UiKit::WHITE, SpriteShape::Circle, UiKit::CENTER,
                                      {-350.0f, -40.0f}, {56.0f, 56.0f});
    start.shadowColor = UiKit::SHADOW;
    engine::Image& finish = UiKit::Box(scene, "FinishDot", t, UiKit::WHITE, SpriteShape::Circle,
                                       UiKit::CENTER, {350.0f, -40.0f}, {84.0f, 84.0f});
    finish.shadowColor = UiKit::SHADOW;
    UiKit::Box(scene, "Star", finish.transform(), UiKit::ORANGE, SpriteShape::Star, UiKit::CENTER,
               {0.0f, 0.0f}, {58.0f, 58.0f});
    // The marker's own place is the track's centre; the two points give its local offsets.
    engine::RectTransform& from =
        UiKit::Element(scene, "StartPoint", t, UiKit::CENTER, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The same 350 as the dots, so the marker's travel ends on them. A change to the track's width
    // has to be carried to the dots, both points and the marker's first position.
    from.transform().SetLocalPosition({-350.0f, 0.0f, 0.0f});
    engine::RectTransform& to =
        UiKit::Element(scene, "FinishPoint", t, UiKit::CENTER, {0.0f, 0.0f}, {1.0f, 1.0f});
    to.transform().SetLocalPosition({350.0f, 0.0f, 0.0f});
    bar.startPoint = &from.transform();
    bar.finishPoint = &to.transform();
    engine::Image& marker = UiKit::Box(scene, "Marker", t, UiKit::YELLOW, GameIcons::Of(scene).disc, UiKit::CENTER,
                                       {0.0f, -40.0f}, {96.0f, 96.0f});
    marker.outlineColor = UiKit::WHITE;
    marker.outlineWidth = 5.0f;
    marker.shadowColor = UiKit::SHADOW;
    // Starts on the start point; otherwise the marker would sit mid-track until the first progress
    // arrives.
    marker.transform().SetLocalPosition({-350.0f, 0.0f, 0.0f});
    // In this class frisbee is the marker on the bar, not the disc in play, which comes from the
    // game data.
    bar.frisbee = &marker.transform();
    // Only the tab is hidden. The component is on the host, so Update can keep the bar current
    // while the bar is not shown.
    tab.gameObject().SetActive(false);
    return {&bar};
}

void LevelBarUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LevelBarUI::Update() {
    // With no round being played or no disc, the bar is left alone, so a value written by a reset
    // or by LevelPassed stays on it.
    if (gameData && gameData->isPlaying && gameData->CurrentFrisbee)
        UpdateProgress(gameData->LevelProgress());
}

void LevelBarUI::ActivateTab(bool enable) {
    if (levelBarTab) levelBarTab->SetActive(enable);
}

void LevelBarUI::DeactivateTab() { ActivateTab(false); }

void LevelBarUI::Other(PanelAction action) {
    // Actions other than these two are ignored.
    if (action == PanelAction::Reset)
        StartLevelReset();
    else if (action == PanelAction::Passed)
        LevelPassed();
}

void LevelBarUI::StartLevelReset() {
    // The label needs both references, but the bar goes back to the start even without them.
    if (currentLevel && gameData) currentLevel->text = levelWord + std::to_string(gameData->userData.level);
    UpdateProgress(0.0f);
}

// A disc pushed back behind the start (or a progress not yet measured) reads as the start.
void LevelBarUI::UpdateProgress(float progress) {
    if (progressStripe) progressStripe->fillAmount = FillFraction(progress);
    // Passes the raw progress on, since the marker's method limits it itself. Stripe and marker
    // therefore use the same fraction.
    UpdateFrisbeePosition(progress);
}

void LevelBarUI::UpdateFrisbeePosition(float progress) {
    if (!frisbee || !startPoint || !finishPoint) return;
    // With the points at -350 and 350, a progress of 0.25 gives x = -350 + 0.25 * 700 = -175. The
    // limited fraction keeps the marker between the points.
    frisbee->SetLocalPosition(
        glm::mix(startPoint->localPosition(), finishPoint->localPosition(), FillFraction(progress)));
}

void LevelBarUI::LevelPassed() {
    // Fills the stripe only; the marker stays where the last progress put it.
    if (progressStripe) progressStripe->fillAmount = 1.0f;
}

}  // namespace huck

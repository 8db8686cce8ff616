/*
 * Builds the end panel of a passed level and switches it on and off. The component sits on a host
 * object while everything visible hangs under a separate tab, so a hidden tab does not take the
 * component down with it. DelayedActivateTab schedules ActivateTab, which shows the tab, clears
 * the match announcement away and then has the EndScreenGameStateUpdater bring the contents up to
 * date. Build wires the panel and the updater to the same continue button and league bar, and
 * leaves the tab hidden.
 */
#include "game/ui/LevelPassedUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Deactivator.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/ResultSmile.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

LevelPassedUI::Parts LevelPassedUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                          const engine::AnimationLibrary& animations) {
    engine::GameObject& host = UiKit::Host(scene, "LevelPassed", canvas);
    engine::RectTransform& tab = UiKit::Group(scene, "LevelPassedTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(scene, "Dim", t, UiKit::DIM);
    engine::Image& glow = UiKit::Box(scene, "Glow", t, {1.0f, 0.82f, 0.3f, 0.55f}, engine::SpriteShape::Glow,
                                     UiKit::CENTER, {0.0f, 560.0f}, {1100.0f, 1100.0f});
    // Additive drawing adds the glow's light to what lies behind it, so it brightens the dim
    // instead of painting over it.
    glow.additive = true;
    // A burst of light as the panel opens; it switches itself off when its animation ends.
    engine::Image& burst = UiKit::Box(scene, "Burst", t, {1.0f, 0.9f, 0.45f, 0.9f}, engine::SpriteShape::Glow,
                                      UiKit::CENTER, {0.0f, 560.0f}, {900.0f, 900.0f});
    burst.additive = true;
    UiKit::Animate(burst.gameObject(), animations, "ResultBurst");
    burst.gameObject().AddComponent<Deactivator>();
    engine::Image& star = UiKit::Box(scene, "Star", t, UiKit::YELLOW, engine::SpriteShape::Star,
                                     UiKit::CENTER, {0.0f, 560.0f}, {380.0f, 380.0f});
    star.outlineColor = UiKit::WHITE;
    star.outlineWidth = 10.0f;
    star.shadowColor = UiKit::SHADOW;
    UiKit::Animate(star.gameObject(), animations, "Spin");
    AppearAnimScript::Pop(star.gameObject());
    engine::Text& title = UiKit::Label(scene, "Title", t, "AWESOME!", 150.0f, UiKit::YELLOW, UiKit::CENTER,
                                       {0.0f, 280.0f}, {1000.0f, 190.0f});
    title.outlineColor = {0.75f, 0.3f, 0.05f, 1.0f};
    title.outlineWidth = 8.0f;
    AppearAnimScript::Pop(title.gameObject(), 0.1f);
    UiKit::Label(scene, "Subtitle", t, "LEVEL PASSED", 64.0f, UiKit::WHITE, UiKit::CENTER, {0.0f, 150.0f},
                 {900.0f, 90.0f});

    LevelPassedUI& panel = host.AddComponent<LevelPassedUI>();
    EndScreenGameStateUpdater& updater = EndScreenGameStateUpdater::Build(scene, host, t, animations, 30.0f, -250.0f);
    // A passed level is the only way to this panel, so the smiley is given just the happy faces
    // and praising words; the updater keeps the group it belongs to.
    updater.pointSmile = &BuildResultSmile(
        scene, t, {0.0f, -190.0f}, 190.0f,
        HappyFaces(scene),
        {"NICE THROW!", "GREAT PASS!", "UNSTOPPABLE!", "TOO EASY!", "KEEP IT UP!", "WHAT A CATCH!"});
    engine::Button& next = UiKit::PillButton(scene, "Continue", t, "CONTINUE", UiKit::GREEN, UiKit::GREEN_TOP,
                                             UiKit::BOTTOM, {0.0f, 360.0f}, {680.0f, 180.0f}, {}, 72.0f);
    AppearAnimScript::Pop(next.gameObject(), 0.25f);
    // The updater and the panel both hold this button. In ActivateTab the updater runs first, and
    // the panel may still hide the button afterwards.
    updater.buttonObject = &next.gameObject();
    updater.buttonText = &UiKit::TextOf(next);
    panel.levelPassedTab = &tab.gameObject();
    panel.resultBurst = &burst.gameObject();
    // The league bar is made by the updater's Build, so this can only be copied once the updater
    // exists.
    panel.leagueProgressTab = updater.leagueProgressBarObject;
    panel.button = &next.gameObject();
    panel.endScreenGameStateUpdater = updater;
    tab.gameObject().SetActive(false);
    return {&panel, &next};
}

void LevelPassedUI::Awake() {
    // Build has already set the updater; the lookup serves a component that was put together
    // another way. The game data and the match announcement are not set by Build and are found
    // here.
    if (!endScreenGameStateUpdater) endScreenGameStateUpdater = GetComponent<EndScreenGameStateUpdater>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!matchAnnouncementUI) matchAnnouncementUI = FindObjectOfType<MatchAnnouncementUI>();
}

void LevelPassedUI::DelayedActivateTab() { Invoke(&LevelPassedUI::ActivateTab, ACTIVATION_DELAY_SECONDS); }

void LevelPassedUI::ActivateTab() {
    if (levelPassedTab) levelPassedTab->SetActive(true);
    // The burst switches itself off after playing, so showing the tab alone would not bring it
    // back; it has to be switched on again at each opening.
    if (resultBurst) resultBurst->SetActive(true);
    // The panel owns the screen: the match announcement comes back with the next point.
    if (matchAnnouncementUI) matchAnnouncementUI->ActivateTabIdle(false);
    // This comes before the button check below, so that hiding the button has the last word. With
    // startScoringFromLevel at 6, for example, the button is hidden at level 5 and left alone at
    // any other level.
    if (endScreenGameStateUpdater) endScreenGameStateUpdater->UpdateEndScreenWithGameState();
    // The last level before the matches is left through the championship congratulation instead.
    if (button && gameData && gameData->userData.level == gameData->startScoringFromLevel - 1)
        button->SetActive(false);
}

void LevelPassedUI::DeactivateTab() {
    if (levelPassedTab) levelPassedTab->SetActive(false);
    // The league bar's own active flag is cleared as well, so that opening the tab again does not
    // by itself show the bar.
    if (leagueProgressTab) leagueProgressTab->SetActive(false);
}

}  // namespace huck

/*
 * Builds the panel for a lost round and opens and closes it. Build lays the contents out in a tab
 * under a host object, and hands the end screen updater the buttons and texts it works with.
 * Opening, at once or after a delay, goes through ActivateTab, which shows the tab, puts the match
 * announcement away and then has the updater refresh the contents.
 */
#include "game/ui/GameOverUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/ResultSmile.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

GameOverUI::Parts GameOverUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                    const engine::AnimationLibrary& animations) {
    engine::GameObject& host = UiKit::Host(scene, "GameOver", canvas);
    // Only this tab is switched on and off. The panel component goes on the host, so the lookups
    // in Awake and the delayed opening do not depend on the tab being shown.
    engine::RectTransform& tab = UiKit::Group(scene, "GameOverTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(scene, "Dim", t, {0.16f, 0.04f, 0.12f, 0.6f});
    engine::Image& disc = UiKit::Box(scene, "Disc", t, {0.85f, 0.87f, 0.95f, 1.0f}, GameIcons::Of(scene).disc,
                                     UiKit::CENTER, {0.0f, 575.0f}, {300.0f, 300.0f});
    disc.shadowColor = UiKit::SHADOW;
    // A child of the disc, so it grows along with the disc's pop. The offset of 90 both ways puts
    // it up and to the right of the disc's centre.
    engine::Image& cross =
        UiKit::Box(scene, "Cross", disc.transform(), UiKit::RED, engine::SpriteShape::Cross, UiKit::CENTER,
                   {90.0f, 90.0f}, {150.0f, 150.0f});
    cross.outlineColor = UiKit::WHITE;
    cross.outlineWidth = 8.0f;
    AppearAnimScript::Pop(disc.gameObject());
    engine::Text& title = UiKit::Label(scene, "Title", t, "OOPS!", 170.0f, UiKit::RED_TOP, UiKit::CENTER,
                                       {0.0f, 315.0f}, {1020.0f, 200.0f});
    title.outlineColor = UiKit::WHITE;
    title.outlineWidth = 7.0f;
    // The pauses put the pops in sequence: the disc at once, the title after 0.1 s and the revive
    // button after 0.2 s.
    AppearAnimScript::Pop(title.gameObject(), 0.1f);
    UiKit::Label(scene, "Subtitle", t, "THE DISC WAS LOST", 60.0f, UiKit::WHITE, UiKit::CENTER,
                 {0.0f, 185.0f}, {900.0f, 84.0f});

    GameOverUI& panel = host.AddComponent<GameOverUI>();
    EndScreenGameStateUpdater& updater = EndScreenGameStateUpdater::Build(scene, host, t, animations, 75.0f, -170.0f);
    updater.pointSmile = &BuildResultSmile(scene, t, {0.0f, -150.0f}, 160.0f,
                                           SorryFaces(scene),
                                           {"SO CLOSE!", "NEXT TIME!", "NOT THIS TIME!", "ALMOST!", "UNLUCKY!"});
    engine::Button& revive = UiKit::PillButton(scene, "Revive", t, "REVIVE", UiKit::ORANGE, UiKit::ORANGE_TOP,
                                               UiKit::BOTTOM, {0.0f, 430.0f}, {700.0f, 190.0f}, {}, 76.0f);
    engine::Text& reviveLabel = UiKit::TextOf(revive);
    // Moved right to make room for the video mark, which is 116 wide and centred 100 from the
    // button's left edge, so it covers 42 to 158.
    reviveLabel.rectTransform()->anchoredPosition = {50.0f, 0.0f};
    engine::Image& play =
        UiKit::Box(scene, "Video", revive.transform(), UiKit::WHITE, engine::SpriteShape::Circle,
                   {0.0f, 0.5f}, {100.0f, 0.0f}, {116.0f, 116.0f});
    UiKit::Box(scene, "Play", play.transform(), UiKit::ORANGE, engine::SpriteShape::Triangle, UiKit::CENTER,
               {6.0f, 0.0f}, {56.0f, 56.0f});
    // The offer's line goes with the revive button, above it.
    UiKit::Label(scene, "Offer", revive.transform(), "WATCH A VIDEO TO PLAY ON", 40.0f, {1.0f, 1.0f, 1.0f, 0.9f},
                 UiKit::CENTER, {0.0f, 140.0f}, {900.0f, 56.0f});
    AppearAnimScript::Pop(revive.gameObject(), 0.2f);
    engine::Button& noThanks =
        UiKit::TextButton(scene, "NoThanks", t, "NO THANKS", UiKit::BOTTOM, {0.0f, 265.0f}, {460.0f, 100.0f});
    // Shares its place with the revive button, 430 above the bottom, so the two would overlap if
    // both were shown.
    engine::Button& restart = UiKit::PillButton(scene, "Restart", t, "RESTART", UiKit::BLUE, UiKit::BLUE_TOP,
                                                UiKit::BOTTOM, {0.0f, 430.0f}, {680.0f, 180.0f}, {}, 72.0f);
    restart.gameObject().SetActive(false);  // the revive offer comes first
    // From here on the updater holds the objects of the choices; no other method of this class
    // touches the buttons.
    updater.buttonObject = &restart.gameObject();
    updater.buttonText = &UiKit::TextOf(restart);
    updater.buttonReviveObject = &revive.gameObject();
    updater.noThanksObject = &noThanks.gameObject();
    panel.gameOverTab = &tab.gameObject();
    // Read from the updater after its Build has run. DeactivateTab uses it to hide the league bar
    // separately from the tab.
    panel.leagueProgressTab = updater.leagueProgressBarObject;
    panel.endScreenGameStateUpdater = updater;
    tab.gameObject().SetActive(false);
    return {&panel, &revive, &noThanks, &restart};
}

void GameOverUI::Awake() {
    // A reference that is already set is kept, as Build does with the updater; only empty ones are
    // looked up.
    if (!endScreenGameStateUpdater) endScreenGameStateUpdater = GetComponent<EndScreenGameStateUpdater>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!matchAnnouncementUI) matchAnnouncementUI = FindObjectOfType<MatchAnnouncementUI>();
}

// Takes the same path as an immediate opening, only later, so both leave the panel in the same
// state.
void GameOverUI::DelayedActivateTab() { Invoke(&GameOverUI::ActivateTab, ACTIVATION_DELAY_SECONDS); }

void GameOverUI::ActivateTab() {
    if (gameOverTab) gameOverTab->SetActive(true);
    // The panel owns the screen: the match announcement comes back with the next point.
    if (matchAnnouncementUI) matchAnnouncementUI->ActivateTabIdle(false);
    // Runs at each opening, after the tab is on, so the panel shows the present result and not the
    // one from its last showing.
    if (endScreenGameStateUpdater) endScreenGameStateUpdater->UpdateEndScreenWithGameState();
}

void GameOverUI::DeactivateTab() {
    if (gameOverTab) gameOverTab->SetActive(false);
    // The league bar has its own active flag, which hiding the tab does not clear. Once cleared
    // here, ActivateTab does not set it again itself.
    if (leagueProgressTab) leagueProgressTab->SetActive(false);
}

}  // namespace huck

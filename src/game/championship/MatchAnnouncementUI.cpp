/*
 * Keeps two views of the current game under one tab object, an entrance card and a resting strip,
 * and fills both with the same championship, league and game names. Build creates the widgets and
 * hands their references to the component. ActivateTabMainAnim and ActivateTabIdle switch the tab,
 * pick the animation by trigger and call UpdateAnnouncement, which copies texts, colours and flags
 * out of GameData. Both act only at levels with a score, and the optional references are checked
 * before use.
 */
#include "game/championship/MatchAnnouncementUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/CountryFlag.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

// The component sits on the host while the animator and all the widgets sit on or under the tab,
// so switching the tab off leaves the component's own object alone. A new label has to be stored
// in the component here, or UpdateAnnouncement cannot reach it.
MatchAnnouncementUI::Parts MatchAnnouncementUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                                      const engine::AnimationLibrary& animations) {
    using engine::SpriteShape;
    engine::GameObject& host = UiKit::Host(scene, "Announcement", canvas);
    MatchAnnouncementUI& announcement = host.AddComponent<MatchAnnouncementUI>();
    engine::RectTransform& tab = UiKit::Element(scene, "AnnouncementTab", host.transform(), UiKit::TOP,
                                                {0.0f, RESTING_Y}, {STRIP_WIDTH, STRIP_HEIGHT});

    // The resting strip.
    engine::RectTransform& strip =
        UiKit::Element(scene, "Strip", tab.transform(), UiKit::CENTER, {0.0f, 0.0f}, {STRIP_WIDTH, STRIP_HEIGHT});
    engine::Image& pill = UiKit::Box(scene, "Pill", strip.transform(), {0.05f, 0.1f, 0.3f, 0.72f},
                                     SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {STRIP_WIDTH, STRIP_HEIGHT});
    // Half the height makes the ends full half circles: 96 high gives a radius of 48. It follows
    // STRIP_HEIGHT if that changes.
    pill.cornerRadius = STRIP_HEIGHT * 0.5f;
    pill.outlineColor = {1.0f, 1.0f, 1.0f, 0.45f};
    pill.outlineWidth = 3.0f;
    pill.shadowColor = UiKit::SHADOW;
    announcement.restingFlag =
        &CountryFlag::Build(scene, strip.transform(), "Flag", UiKit::CENTER, {-200.0f, 0.0f}, {66.0f, 44.0f});
    engine::Text& restingMatch = UiKit::Label(scene, "Match", strip.transform(), "", 42.0f, UiKit::YELLOW,
                                              UiKit::CENTER, {50.0f, 15.0f}, {390.0f, 52.0f});
    // A light rim lifts the game's colour (a pure red for a final) off the dark strip.
    restingMatch.outlineColor = {1.0f, 1.0f, 1.0f, 0.85f};
    restingMatch.outlineWidth = 2.5f;
    // The names come from championship data and differ in length, so the size may vary between the
    // nominal 42 and the floor of 28 set below.
    restingMatch.bestFit = true;
    restingMatch.minFontSize = 28.0f;
    engine::Text& restingLeague = UiKit::Label(scene, "League", strip.transform(), "", 25.0f, UiKit::WHITE,
                                               UiKit::CENTER, {50.0f, -23.0f}, {390.0f, 34.0f});
    restingLeague.bestFit = true;
    restingLeague.minFontSize = 18.0f;
    announcement.restingMatchName = &restingMatch;
    announcement.restingLeagueName = &restingLeague;

    // The entrance card, below the strip; its animation brings it in and folds it up into the strip.
    engine::RectTransform& cardSlot =
        UiKit::Element(scene, "Card", tab.transform(), UiKit::CENTER, {0.0f, 0.0f}, {720.0f, 250.0f});
    engine::Transform& t = cardSlot.transform();
    engine::Image& card = UiKit::Box(scene, "Back", t, {0.05f, 0.1f, 0.3f, 0.8f}, SpriteShape::RoundedRect,
                                     UiKit::CENTER, {0.0f, 0.0f}, {720.0f, 250.0f});
    card.cornerRadius = 48.0f;
    card.shadowColor = UiKit::SHADOW;
    card.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    card.outlineWidth = 4.0f;
    announcement.countryFlag = &CountryFlag::Build(scene, t, "Flag", UiKit::CENTER, {-170.0f, 70.0f}, {84.0f, 56.0f});
    engine::Text& country = UiKit::Label(scene, "Country", t, "", 48.0f, UiKit::WHITE, UiKit::CENTER,
                                         {60.0f, 70.0f}, {340.0f, 64.0f});
    country.alignment = engine::TextAnchor::MiddleLeft;
    country.bestFit = true;
    country.minFontSize = 30.0f;
    announcement.countyName = &country;
    announcement.leagueName = &UiKit::Label(scene, "League", t, "", 36.0f, UiKit::WHITE, UiKit::CENTER,
                                            {0.0f, 10.0f}, {660.0f, 52.0f});
    engine::Text& match = UiKit::Label(scene, "Match", t, "", 78.0f, UiKit::YELLOW, UiKit::CENTER,
                                       {0.0f, -62.0f}, {680.0f, 92.0f});
    match.outlineColor = {0.02f, 0.04f, 0.14f, 0.9f};
    match.outlineWidth = 6.0f;
    match.bestFit = true;
    match.minFontSize = 40.0f;
    announcement.matchName = &match;

    announcement.matchAnnouncementTab = &tab.gameObject();
    announcement.animator = &UiKit::Animate(tab.gameObject(), animations, "Announcement");
    // Hidden last, once the children and the animator are in place; the Activate methods turn it
    // on later.
    tab.gameObject().SetActive(false);
    return {&announcement};
}

void MatchAnnouncementUI::Awake() {
    // A reference assigned beforehand is kept. If no GameData is found the field stays null, and
    // the Activate methods then return without changing anything.
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

// With true, the entrance plays from its start even if the tab was already showing. With false,
// the tab just ends up off, which is how DeactivateTab uses it.
void MatchAnnouncementUI::ActivateTabMainAnim(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) {
        matchAnnouncementTab->SetActive(false);  // so showing restarts it
        matchAnnouncementTab->SetActive(enabled);
    }

    // The trigger comes after the tab is switched, because an animator on an inactive object fails
    // this test. That also keeps a hiding call from sending it.
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(mainAnimKey);
    UpdateAnnouncement();
}

// Unlike the entrance, this does not switch the tab off first, so a strip already on screen is not
// restarted between points.
void MatchAnnouncementUI::ActivateTabIdle(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) matchAnnouncementTab->SetActive(enabled);
    UpdateAnnouncement();
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(idleKey);
}

void MatchAnnouncementUI::DeactivateTab() { ActivateTabMainAnim(false); }

// Works down from championship to league to game and stops at the first level that has no data.
// What was filled before that stays updated, and the labels further down keep their previous text.
void MatchAnnouncementUI::UpdateAnnouncement() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!current) return;
    const Championship& championship = *current;
    if (countyName) {
        countyName->text = championship.ChampionshipName;
        countyName->color = championship.ChampionshipNameColor;
    }
    if (countryFlag) countryFlag->Paint(championship.ChampionshipFlag);
    if (restingFlag) restingFlag->Paint(championship.ChampionshipFlag);
    const League* currentLeague = manager->CurrentLeagueIfAny();
    if (!currentLeague) return;
    const League& league = *currentLeague;
    // The card and the strip each have their own label, and both get the same name and colour; a
    // missing one is skipped.
    for (engine::Text* label : {leagueName.Get(), restingLeagueName.Get()}) {
        if (!label) continue;
        label->text = league.LeagueName;
        label->color = league.LeagueNameColor;
    }
    // A negative position counts as the first game. Without the clamp, -1 would turn into a huge
    // unsigned index and the name would not be set. A position past the end also leaves the old
    // name: with 3 names, position 3 returns here.
    const auto pos = static_cast<std::size_t>(std::max(gameData->userData.currentLeaguePos, 0));
    if (pos >= league.GameNamePreview.size()) return;
    for (engine::Text* label : {matchName.Get(), restingMatchName.Get()}) {
        if (!label) continue;
        label->text = league.GameNamePreview[pos];
        // The colour list may be shorter than the name list. With 5 names and 3 colours, position
        // 4 changes the text and keeps the label's present colour.
        if (pos < league.GameNameColorPreview.size()) label->color = league.GameNameColorPreview[pos];
    }
}

}  // namespace huck

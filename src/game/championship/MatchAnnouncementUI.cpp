#include "game/championship/MatchAnnouncementUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

MatchAnnouncementUI::Parts MatchAnnouncementUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                                      const engine::AnimationLibrary& animations) {
    using engine::SpriteShape;
    engine::GameObject& host = UiKit::Host(scene, "Announcement", canvas);
    MatchAnnouncementUI& announcement = host.AddComponent<MatchAnnouncementUI>();
    engine::RectTransform& tab = UiKit::Element(scene, "AnnouncementTab", host.transform(), UiKit::TOP,
                                                {0.0f, -680.0f}, {720.0f, 230.0f});
    engine::Image& card = UiKit::Box(scene, "Card", tab.transform(), {0.05f, 0.1f, 0.3f, 0.6f},
                                     SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {720.0f, 230.0f});
    card.cornerRadius = 48.0f;
    card.shadowColor = UiKit::SHADOW;
    engine::Transform& t = card.transform();
    engine::Image& flag = UiKit::Box(scene, "Flag", t, UiKit::WHITE, SpriteShape::RoundedRect, UiKit::CENTER,
                                     {-250.0f, 62.0f}, {80.0f, 52.0f});
    flag.cornerRadius = 10.0f;
    announcement.countryFlag = &flag;
    announcement.countyName = &UiKit::Label(scene, "Country", t, "", 46.0f, UiKit::WHITE, UiKit::CENTER,
                                            {30.0f, 62.0f}, {460.0f, 64.0f});
    announcement.leagueName = &UiKit::Label(scene, "League", t, "", 38.0f, UiKit::WHITE, UiKit::CENTER,
                                            {0.0f, 2.0f}, {640.0f, 54.0f});
    announcement.matchName = &UiKit::Label(scene, "Match", t, "", 72.0f, UiKit::YELLOW, UiKit::CENTER,
                                           {0.0f, -62.0f}, {660.0f, 84.0f});
    announcement.matchAnnouncementTab = &tab.gameObject();
    announcement.animator = &UiKit::Animate(tab.gameObject(), animations, "Announcement");
    tab.gameObject().SetActive(false);
    return {&announcement};
}

void MatchAnnouncementUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void MatchAnnouncementUI::ActivateTabMainAnim(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) {
        matchAnnouncementTab->SetActive(false);  // so showing restarts it
        matchAnnouncementTab->SetActive(enabled);
    }
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(mainAnimKey);
    UpdateAnnouncement();
}

void MatchAnnouncementUI::ActivateTabIdle(bool enabled) {
    if (!gameData || !gameData->IsLevelWithScore()) return;
    if (matchAnnouncementTab) matchAnnouncementTab->SetActive(enabled);
    UpdateAnnouncement();
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(idleKey);
}

void MatchAnnouncementUI::DeactivateTab() { ActivateTabMainAnim(false); }

void MatchAnnouncementUI::UpdateAnnouncement() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!current) return;
    const Championship& championship = *current;
    if (countyName) {
        countyName->text = championship.ChampionshipName;
        countyName->color = championship.ChampionshipNameColor;
    }
    if (countryFlag && !championship.ChampionshipFlag.stripes.empty())
        countryFlag->color = championship.ChampionshipFlag.stripes.front();
    const League* currentLeague = manager->CurrentLeagueIfAny();
    if (!currentLeague) return;
    const League& league = *currentLeague;
    if (leagueName) {
        leagueName->text = league.LeagueName;
        leagueName->color = league.LeagueNameColor;
    }
    const auto pos = static_cast<std::size_t>(std::max(gameData->userData.currentLeaguePos, 0));
    if (matchName && pos < league.GameNamePreview.size()) {
        matchName->text = league.GameNamePreview[pos];
        if (pos < league.GameNameColorPreview.size()) matchName->color = league.GameNameColorPreview[pos];
    }
}

}  // namespace huck

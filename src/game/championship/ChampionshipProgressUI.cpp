#include "engine/core/Scene.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

ChampionshipProgressUI& ChampionshipProgressUI::Build(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& progressHost = UiKit::Host(scene, "ChampionshipProgress", parent);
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
    UiKit::Box(scene, "Crown", cup.transform(), UiKit::YELLOW, GameIcons::Of(scene).crown, UiKit::CENTER,
               {-200.0f, 0.0f}, {80.0f, 80.0f});
    UiKit::Label(scene, "Text", cup.transform(), "WORLD CUP", 54.0f, UiKit::YELLOW, UiKit::CENTER,
                 {40.0f, 0.0f}, {420.0f, 80.0f});
    cup.gameObject().SetActive(false);
    progress.championshipTab = &progressTab.gameObject();
    progress.progressToWorldCupTab = &road.gameObject();
    progress.worldCupTab = &cup.gameObject();
    progressTab.gameObject().SetActive(false);
    return progress;
}

void ChampionshipProgressUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void ChampionshipProgressUI::DelayedActivateTab(bool enabled, float delaySeconds) {
    if (enabled) {
        Invoke(&ChampionshipProgressUI::ActivateTab, delaySeconds);
        return;
    }
    // A showing still pending from a screen that has closed since must not come up over the next.
    CancelInvoke(&ChampionshipProgressUI::ActivateTab);
    if (championshipTab) championshipTab->SetActive(false);
}

void ChampionshipProgressUI::ActivateTab() {
    if (championshipTab) championshipTab->SetActive(true);
    UpdateBar();
}

void ChampionshipProgressUI::UpdateBar() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!current) return;
    const Championship& championship = *current;
    if (progressToWorldCupTab) progressToWorldCupTab->SetActive(!championship.IsWorldCap);
    if (worldCupTab) worldCupTab->SetActive(championship.IsWorldCap);
    if (!progressText) return;
    const int league = gameData->userData.currentLeagueIndex + 1;
    const int leagues = static_cast<int>(championship.Leagues.size());
    progressText->text =
        championship.ChampionshipName + "  " + std::to_string(league) + "/" + std::to_string(leagues);
}

}  // namespace huck

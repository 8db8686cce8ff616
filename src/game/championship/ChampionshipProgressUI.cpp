/*
 * Builds the progress card once with a fixed pool of flags and dots, then repaints it from the
 * saved progress when it is shown. DelayedActivateTab leads to ActivateTab, which calls UpdateBar;
 * that fills either the world cup panel or the road. For the road, RoadTo picks the championships,
 * UpdateBar trims them to the slots there are and stores them in road_, and LayOutRoad places the
 * slots before the dots are coloured. RoadDotStates later walks road_ too, so it must not hold
 * more than MAX_ROAD_CHAMPIONSHIPS entries.
 */
#include "game/championship/ChampionshipProgressUI.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/CountryFlag.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

namespace {

constexpr glm::vec2 FLAG_SIZE{72.0f, 48.0f};
constexpr float FLAG_GAP = 14.0f;    // between a flag and its first dot
constexpr float DOT_STEP = 34.0f;    // from one dot to the next
constexpr float DOT_SIZE = 26.0f;
constexpr float SLOT_GAP = 30.0f;    // between two championships
constexpr float GOAL_SIZE = 74.0f;   // the cup at the end
constexpr float ROW_Y = -18.0f;
constexpr float WORLD_CUP_DOT_STEP = 46.0f;

// The last dot's full step is counted, so half a gap stays free at the right: 3 leagues give 72 +
// 14 + 3 * 34 = 188.
float SlotWidth(int leagues) { return FLAG_SIZE.x + FLAG_GAP + DOT_STEP * static_cast<float>(leagues); }

ChampionshipProgressBarDot& BuildDot(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                     glm::vec2 at, float size) {
    engine::Image& image = UiKit::Box(scene, name, parent, UiKit::WHITE, engine::SpriteShape::Circle,
                                      UiKit::CENTER, at, {size, size});
    image.outlineColor = {0.02f, 0.04f, 0.14f, 0.5f};
    image.outlineWidth = 3.0f;
    ChampionshipProgressBarDot& dot = image.gameObject().AddComponent<ChampionshipProgressBarDot>();
    // The image must be set before UpdateDotState, which otherwise only records the state and
    // leaves the dot white.
    dot.dotStateImage = &image;
    dot.UpdateDotState(LeagueDotState::Next);
    return dot;
}

// currentLeague is the saved counter: leagues below it are passed, those above still to come. With
// currentLeague 1, leagues 0, 1 and 2 give Passed, Current and Next.
LeagueDotState StateOf(int league, int currentLeague) {
    if (league < currentLeague) return LeagueDotState::Passed;
    return league == currentLeague ? LeagueDotState::Current : LeagueDotState::Next;
}

}  // namespace

ChampionshipProgressUI& ChampionshipProgressUI::Build(engine::Scene& scene, engine::Transform& parent) {
    using engine::SpriteShape;
    engine::GameObject& progressHost = UiKit::Host(scene, "ChampionshipProgress", parent);
    ChampionshipProgressUI& progress = progressHost.AddComponent<ChampionshipProgressUI>();
    engine::RectTransform& progressTab = UiKit::Element(scene, "ChampionshipTab", progressHost.transform(),
                                                        UiKit::TOP, {0.0f, -265.0f}, {860.0f, 140.0f});
    engine::Image& card = UiKit::Box(scene, "Card", progressTab.transform(), {0.05f, 0.1f, 0.3f, 0.62f},
                                     SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {860.0f, 140.0f});
    card.cornerRadius = 44.0f;
    card.shadowColor = UiKit::SHADOW;

    // The road: the championships' flags with their league dots, and the cup at the end.
    engine::RectTransform& road = UiKit::Group(scene, "ToWorldCup", progressTab.transform());
    UiKit::Label(scene, "Caption", road.transform(), "ROAD TO THE WORLD CUP", 30.0f, {1.0f, 1.0f, 1.0f, 0.85f},
                 UiKit::CENTER, {0.0f, 40.0f}, {780.0f, 40.0f});
    // All slots are made at full width and on the same spot; LayOutRoad gives them their real size
    // and place, so the road is not fit to be seen until UpdateBar has run.
    for (int c = 0; c < MAX_ROAD_CHAMPIONSHIPS; ++c) {
        engine::RectTransform& slot = UiKit::Element(scene, "Championship" + std::to_string(c), road.transform(),
                                                     UiKit::CENTER, {0.0f, ROW_Y}, {SlotWidth(MAX_LEAGUES), 60.0f});
        progress.roadSlots.emplace_back(&slot.gameObject());
        progress.flags.emplace_back(&CountryFlag::Build(scene, slot.transform(), "Flag", UiKit::CENTER,
                                                        {0.0f, 0.0f}, FLAG_SIZE));
        // Dots go into one flat list in slot order, which the c * MAX_LEAGUES + i lookups depend
        // on: slot 2, dot 1 is entry 9.
        for (int i = 0; i < MAX_LEAGUES; ++i)
            progress.dots.emplace_back(
                &BuildDot(scene, slot.transform(), "Dot" + std::to_string(i), {0.0f, 0.0f}, DOT_SIZE));
    }
    engine::Image& goal = UiKit::Box(scene, "Cup", road.transform(), UiKit::YELLOW, GameIcons::Of(scene).crown,
                                     UiKit::CENTER, {0.0f, ROW_Y + 4.0f}, {GOAL_SIZE, GOAL_SIZE});
    goal.outlineColor = {0.6f, 0.35f, 0.02f, 1.0f};
    goal.outlineWidth = 3.0f;
    progress.roadGoal = &goal.gameObject();

    // The world cup itself: its flag, its name under a crown's glory and its leagues.
    engine::RectTransform& cup = UiKit::Group(scene, "WorldCup", progressTab.transform());
    progress.worldCupFlag =
        &CountryFlag::Build(scene, cup.transform(), "Flag", UiKit::CENTER, {-300.0f, 0.0f}, {84.0f, 56.0f});
    engine::Text& name = UiKit::Label(scene, "Name", cup.transform(), "WORLD CUP", 56.0f, UiKit::YELLOW,
                                      UiKit::CENTER, {0.0f, 20.0f}, {440.0f, 70.0f});
    name.outlineColor = {0.55f, 0.3f, 0.02f, 1.0f};
    name.outlineWidth = 4.0f;
    name.bestFit = true;
    name.minFontSize = 32.0f;
    progress.worldCupName = &name;
    engine::Image& crown = UiKit::Box(scene, "Crown", cup.transform(), UiKit::YELLOW, GameIcons::Of(scene).crown,
                                      UiKit::CENTER, {300.0f, 4.0f}, {90.0f, 90.0f});
    crown.outlineColor = {0.6f, 0.35f, 0.02f, 1.0f};
    crown.outlineWidth = 3.0f;
    // The dots share one spot here; UpdateBar spreads them about the centre for the number of
    // leagues.
    for (int i = 0; i < MAX_LEAGUES; ++i)
        progress.worldCupDots.emplace_back(
            &BuildDot(scene, cup.transform(), "Dot" + std::to_string(i), {0.0f, -36.0f}, 30.0f));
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

// Walks forward and back from current to the nearest world cups, treating the list as a ring, and
// returns the indices between them. The result is empty for an empty list, an index out of range
// or a current world cup. For {A, Cup, B} and current 2, after is 2 and before is 0, so i runs
// over 2 and 3 and the road is {2, 0}.
std::vector<int> ChampionshipProgressUI::RoadTo(const std::vector<Championship>& list, int current) {
    const int n = static_cast<int>(list.size());
    std::vector<int> road;
    if (n == 0 || current < 0 || current >= n || list[static_cast<std::size_t>(current)].IsWorldCap) return road;
    // In C++ the result of % keeps the dividend's sign, so n is added before the second %: for n =
    // 3, -1 becomes 2 and 4 becomes 1.
    const auto cup = [&](int i) { return list[static_cast<std::size_t>(((i % n) + n) % n)].IsWorldCap; };
    int after = 1;  // steps from the current championship to the next world cup
    while (after < n && !cup(current + after)) ++after;
    if (after == n) {  // no world cup at all: the whole list is the road
        for (int i = 0; i < n; ++i) road.push_back(i);
        return road;
    }
    int before = 0;  // championships of this road played before the current one
    while (!cup(current - before - 1)) ++before;
    for (int i = current - before; i < current + after; ++i) road.push_back(((i % n) + n) % n);
    return road;
}

void ChampionshipProgressUI::UpdateBar() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* current = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    // Without game data, manager or championship the bar keeps what it last showed.
    if (!current) return;
    const std::vector<Championship>& list = manager->ChampionshipsList();
    const int currentLeague = gameData->userData.currentLeagueIndex;
    if (progressToWorldCupTab) progressToWorldCupTab->SetActive(!current->IsWorldCap);
    if (worldCupTab) worldCupTab->SetActive(current->IsWorldCap);
    if (current->IsWorldCap) {
        // An emptied road_ makes RoadChampionships and RoadDotStates report nothing while the cup
        // panel shows.
        road_.clear();
        if (worldCupFlag) worldCupFlag->Paint(current->ChampionshipFlag);
        if (worldCupName) worldCupName->text = current->ChampionshipName;
        const int leagues = static_cast<int>(current->Leagues.size());
        for (int i = 0; i < static_cast<int>(worldCupDots.size()); ++i) {
            ChampionshipProgressBarDot* dot = worldCupDots[static_cast<std::size_t>(i)].Get();
            if (!dot) continue;
            dot->gameObject().SetActive(i < leagues);
            // Centres the row on the leagues shown: 3 leagues put the dots at -46, 0 and 46.
            dot->GetComponent<engine::RectTransform>()->anchoredPosition = {
                WORLD_CUP_DOT_STEP * (static_cast<float>(i) - 0.5f * static_cast<float>(leagues - 1)), -36.0f};
            dot->UpdateDotState(StateOf(i, currentLeague));
        }
        return;
    }
    // The raw counter may lie past the list's end; the same reduction as in CurrentChampionship
    // makes index name the entry that current points to. That entry is no world cup here, so
    // RoadTo's result is not empty and contains it.
    const int index = static_cast<int>(ChampionshipManager::ReduceIndex(gameData->userData.currentChampionshipIndex,
                                                                        list.size()));
    std::vector<int> road = RoadTo(list, index);
    // A road longer than the bar shows the stretch that holds the championship being played.
    if (static_cast<int>(road.size()) > MAX_ROAD_CHAMPIONSHIPS) {
        const auto at = static_cast<int>(std::find(road.begin(), road.end(), index) - road.begin());
        // The window ends at the championship being played, unless that would start it before the
        // road. With 6 on the road and 4 slots, at 1 gives first 0, at 4 gives 1 and at 5 gives 2.
        const int first = std::clamp(at - MAX_ROAD_CHAMPIONSHIPS + 1, 0,
                                     static_cast<int>(road.size()) - MAX_ROAD_CHAMPIONSHIPS);
        road = std::vector<int>(road.begin() + first, road.begin() + first + MAX_ROAD_CHAMPIONSHIPS);
    }
    road_ = road;
    LayOutRoad(list);
    bool played = true;  // championships before the current one are behind the player
    for (int c = 0; c < static_cast<int>(road_.size()); ++c) {
        const int championship = road_[static_cast<std::size_t>(c)];
        const bool isCurrent = championship == index;
        // played turns false at the current entry, so earlier ones come out all Passed and later
        // ones all Next. List indices cannot be compared instead, as a wrapped road such as {2, 0}
        // is not ascending.
        if (isCurrent) played = false;
        if (CountryFlag* flag = flags[static_cast<std::size_t>(c)].Get())
            flag->Paint(list[static_cast<std::size_t>(championship)].ChampionshipFlag);
        for (int i = 0; i < MAX_LEAGUES; ++i) {
            ChampionshipProgressBarDot* dot = dots[static_cast<std::size_t>(c * MAX_LEAGUES + i)].Get();
            if (!dot) continue;
            dot->UpdateDotState(isCurrent ? StateOf(i, currentLeague)
                                          : played ? LeagueDotState::Passed : LeagueDotState::Next);
        }
    }
}

// Centres the road on the card: two championships of 3 leagues need 74 + 2 * (188 + 30) = 510, so
// x starts at -255, the slots are centred at -161 and 57, and the cup, centred at 218, ends
// exactly at 255.
void ChampionshipProgressUI::LayOutRoad(const std::vector<Championship>& list) {
    const auto leaguesOf = [&](int c) {
        const int championship = road_[static_cast<std::size_t>(c)];
        return std::min(static_cast<int>(list[static_cast<std::size_t>(championship)].Leagues.size()), MAX_LEAGUES);
    };
    const int shown = static_cast<int>(road_.size());
    float width = GOAL_SIZE;
    for (int c = 0; c < shown; ++c) width += SlotWidth(leaguesOf(c)) + SLOT_GAP;
    float x = -0.5f * width;
    for (int c = 0; c < MAX_ROAD_CHAMPIONSHIPS; ++c) {
        engine::GameObject* slot = roadSlots[static_cast<std::size_t>(c)].Get();
        if (!slot) continue;
        slot->SetActive(c < shown);
        if (c >= shown) continue;
        const int leagues = leaguesOf(c);
        const float w = SlotWidth(leagues);
        auto* rt = slot->GetComponent<engine::RectTransform>();
        rt->anchoredPosition = {x + 0.5f * w, ROW_Y};
        rt->sizeDelta = {w, 60.0f};
        if (CountryFlag* flag = flags[static_cast<std::size_t>(c)].Get())
            flag->GetComponent<engine::RectTransform>()->anchoredPosition = {-0.5f * w + 0.5f * FLAG_SIZE.x, 0.0f};
        for (int i = 0; i < MAX_LEAGUES; ++i) {
            ChampionshipProgressBarDot* dot = dots[static_cast<std::size_t>(c * MAX_LEAGUES + i)].Get();
            if (!dot) continue;
            dot->gameObject().SetActive(i < leagues);
            // Measured from the slot's centre: in a slot 188 wide the first dot lies at -94 + 72 +
            // 14 + 17 = 9, the next ones at 43 and 77.
            dot->GetComponent<engine::RectTransform>()->anchoredPosition = {
                -0.5f * w + FLAG_SIZE.x + FLAG_GAP + DOT_STEP * (static_cast<float>(i) + 0.5f), 0.0f};
        }
        x += w + SLOT_GAP;
    }
    if (roadGoal) {
        const bool cup = std::any_of(list.begin(), list.end(), [](const Championship& c) { return c.IsWorldCap; });
        roadGoal->SetActive(cup);
        roadGoal->GetComponent<engine::RectTransform>()->anchoredPosition = {x + 0.5f * GOAL_SIZE, ROW_Y + 4.0f};
    }
}

// Relies on LayOutRoad having hidden the dots beyond each championship's leagues, so the result
// has one state per shown league: championships of 3 and 2 leagues give 5.
std::vector<LeagueDotState> ChampionshipProgressUI::RoadDotStates() const {
    std::vector<LeagueDotState> states;
    for (int c = 0; c < static_cast<int>(road_.size()); ++c)
        for (int i = 0; i < MAX_LEAGUES; ++i) {
            const ChampionshipProgressBarDot* dot = dots[static_cast<std::size_t>(c * MAX_LEAGUES + i)].Get();
            if (dot && dot->gameObject().activeSelf()) states.push_back(dot->state());
        }
    return states;
}

}  // namespace huck

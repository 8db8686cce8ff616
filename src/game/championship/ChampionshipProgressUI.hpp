#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/ChampionshipProgressBarDot.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class Championship;
class CountryFlag;
class GameData;

// The start screen's road to the next world cup: the flag of every championship played before it, each
// with one dot per league coloured passed, current or still to come, and the cup at the road's end.
// The road is as long as the content makes it (the championships after one world cup up to the next);
// during a world cup the world-cup panel shows instead, with the cup's own leagues.
class ChampionshipProgressUI final : public engine::Component {
public:
    // Room on the road; longer roads show their last championships (the one played is always among them).
    static constexpr int MAX_ROAD_CHAMPIONSHIPS = 4;
    static constexpr int MAX_LEAGUES = 4;

    // A dark card under the top of the parent; it starts hidden.
    static ChampionshipProgressUI& Build(engine::Scene& scene, engine::Transform& parent);

    engine::Ref<GameData> gameData;
    engine::Ref<engine::GameObject> championshipTab;
    engine::Ref<engine::GameObject> progressToWorldCupTab;
    engine::Ref<engine::GameObject> worldCupTab;
    // The road's flags, one per championship slot, and their dots: slot c owns dots
    // c * MAX_LEAGUES to c * MAX_LEAGUES + MAX_LEAGUES - 1 (those beyond its leagues hidden).
    std::vector<engine::Ref<CountryFlag>> flags;
    std::vector<engine::Ref<engine::GameObject>> roadSlots;
    std::vector<engine::Ref<ChampionshipProgressBarDot>> dots;
    engine::Ref<engine::GameObject> roadGoal;  // the cup at the road's end
    engine::Ref<CountryFlag> worldCupFlag;
    engine::Ref<engine::Text> worldCupName;
    std::vector<engine::Ref<ChampionshipProgressBarDot>> worldCupDots;

    void Awake() override;

    // enabled: ActivateTab after `delaySeconds` of game time; otherwise hide at once (and drop a
    // showing still pending).
    void DelayedActivateTab(bool enabled, float delaySeconds);
    void ActivateTab();
    void UpdateBar();

    // What the road shows: the list indices of its championships, in order, and the states of their
    // shown dots, road order.
    const std::vector<int>& RoadChampionships() const { return road_; }
    std::vector<LeagueDotState> RoadDotStates() const;

    // The championships before the next world cup, from `current` (an index of `list`): those after the
    // world cup that comes before them, in play order. A list without a world cup is one road.
    static std::vector<int> RoadTo(const std::vector<Championship>& list, int current);

private:
    void LayOutRoad(const std::vector<Championship>& list);
    std::vector<int> road_;
};

}  // namespace huck

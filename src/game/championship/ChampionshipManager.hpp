#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/championship/Championship.hpp"
#include "game/championship/League.hpp"

namespace huck {

class GameData;

// Holds the ordered championship list and maps the saved progress counters (championship, league
// and league position of the record) onto it. Saved counters that point past the end of a list
// (for example after the list shrank) are reduced by the list's length, so they still select an entry.
class ChampionshipManager final : public engine::Component {
public:
    engine::Ref<GameData> gameData;               // found in the scene when the scene leaves it unset
    std::vector<Championship> championshipsList;  // set by the scene; never empty

    void Awake() override;

    const std::vector<Championship>& ChampionshipsList() const { return championshipsList; }
    // The number of championships (not the last index).
    int FinalChampionship() const { return static_cast<int>(championshipsList.size()); }
    const Championship& CurrentChampionship() const;
    const Championship& NextChampionship() const;
    const League& CurrentLeague() const;
    // The same, or null when there is none to show: no championship in the list, or (for the
    // league) a current championship without leagues.
    const Championship* CurrentChampionshipIfAny() const;
    const League* CurrentLeagueIfAny() const;

    // `index` reduced by repeated subtraction of `count` until it is below it (negative gives 0).
    static std::size_t ReduceIndex(int index, std::size_t count);

private:
    const Championship& ChampionshipAt(int index) const;
};

}  // namespace huck

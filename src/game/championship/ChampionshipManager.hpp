#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/championship/Championship.hpp"

namespace huck {

class GameData;

// Holds the ordered championship list and maps the saved championship counter onto it.
class ChampionshipManager : public engine::Component {
public:
    engine::Ref<GameData> gameData;
    std::vector<Championship> championshipsList;

    const std::vector<Championship>& ChampionshipsList() const { return championshipsList; }
    // The entry at the saved championship index, wrapped into the list; null for an empty list.
    const Championship* CurrentChampionship() const;
};

}  // namespace huck

#include "game/championship/ChampionshipManager.hpp"

#include <cassert>

#include "game/core/GameData.hpp"

namespace huck {

const Championship* ChampionshipManager::CurrentChampionship() const {
    assert(gameData && "the championship manager reads the saved counters from the data hub");
    if (!gameData || championshipsList.empty()) return nullptr;
    const int count = static_cast<int>(championshipsList.size());
    int index = gameData->userData.currentChampionshipIndex;
    if (index < 0) index = 0;
    return &championshipsList[static_cast<std::size_t>(index % count)];
}

}  // namespace huck

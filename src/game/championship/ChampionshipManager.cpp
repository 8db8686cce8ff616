/*
 * Turns the saved progress counters into entries of the championship list. Every lookup passes
 * through ReduceIndex, and the references returned point into championshipsList, so changing that
 * list invalidates them. The IfAny variants test for emptiness before they look anything up.
 */
#include "game/championship/ChampionshipManager.hpp"

#include <cassert>

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void ChampionshipManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

std::size_t ChampionshipManager::ReduceIndex(int index, std::size_t count) {
    assert(count > 0 && "a championship, league or opponent list is never empty");
    // Negatives are caught before the cast, which would turn them into huge values. With 5
    // entries, index 7 gives 2 and index 5 gives 0, so NextChampionship wraps from the last entry
    // to the first.
    if (index < 0) return 0;
    return static_cast<std::size_t>(index) % count;
}

const Championship& ChampionshipManager::ChampionshipAt(int index) const {
    return championshipsList[ReduceIndex(index, championshipsList.size())];
}

const Championship& ChampionshipManager::CurrentChampionship() const {
    return ChampionshipAt(gameData->userData.currentChampionshipIndex);
}

const Championship& ChampionshipManager::NextChampionship() const {
    return ChampionshipAt(gameData->userData.currentChampionshipIndex + 1);
}

const League& ChampionshipManager::CurrentLeague() const {
    const Championship& championship = CurrentChampionship();
    return championship
        .Leagues[ReduceIndex(gameData->userData.currentLeagueIndex, championship.Leagues.size())];
}

const Championship* ChampionshipManager::CurrentChampionshipIfAny() const {
    return championshipsList.empty() ? nullptr : &CurrentChampionship();
}

const League* ChampionshipManager::CurrentLeagueIfAny() const {
    const Championship* championship = CurrentChampionshipIfAny();
    return championship && !championship->Leagues.empty() ? &CurrentLeague() : nullptr;
}

}  // namespace huck

#include "game/playfield/Level.hpp"

#include <cassert>

#include "game/core/GameData.hpp"

namespace huck {

Zone* Level::ZoneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(zones.size())) return nullptr;
    return zones[static_cast<std::size_t>(index)].Get();
}

Zone* Level::CurrentZone() const {
    assert(gameData && "a level reads the zone index from the data hub");
    return gameData ? ZoneAt(gameData->CurrentZoneIndex) : nullptr;
}

Zone* Level::NextZone() const {
    assert(gameData && "a level reads the zone index from the data hub");
    if (!gameData) return nullptr;
    assert(gameData->CurrentZoneIndex + 1 < static_cast<int>(zones.size()) && "no zone after the finish");
    return ZoneAt(gameData->CurrentZoneIndex + 1);
}

Zone* Level::FinishZone() const { return zones.empty() ? nullptr : zones.back().Get(); }

}  // namespace huck

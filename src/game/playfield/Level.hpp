#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/playfield/Zone.hpp"

namespace huck {

class GameData;

// One level of play: its row of zones in throwing order, the last one being the finish. Which zone
// is current is the data hub's zone index.
class Level : public engine::Component {
public:
    std::vector<engine::Ref<Zone>> zones;
    engine::Ref<GameData> gameData;

    const std::vector<engine::Ref<Zone>>& Zones() const { return zones; }
    // The zones at the data hub's zone index and the one after it; null when the index is outside
    // the level (asking for the zone after the finish is the caller's mistake).
    Zone* CurrentZone() const;
    Zone* NextZone() const;
    // The last zone; null for a level without zones.
    Zone* FinishZone() const;
    // The zone at `index`, null outside the level.
    Zone* ZoneAt(int index) const;

    // Commands to the current zone's opponents and the fireworks; the playfield work fills them.
    void ActivateCurrentOpponents() {}
    void DeactivateCurrentOpponents() {}
    void SetOpponentsSad() {}
    void VictoryForOpponents() {}
    void SpawnFireworks() {}
};

}  // namespace huck

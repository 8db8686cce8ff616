#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/playfield/Zone.hpp"

namespace huck {

class GameData;

// One loaded level: builds its environment and its row of zones at creation and answers which zone
// is current, next and last against GameData.CurrentZoneIndex. The environment (the stadium and its
// crowd, some 2,400 objects, the same for every level) outlives the level: a level about to be
// removed hands it on (HandOnEnvironment), and the next level takes it over with its fans reseated
// instead of building and destroying it again.
class Level final : public engine::Component {
public:
    std::vector<engine::Ref<Zone>> zones;                          // filled at creation
    std::vector<engine::Ref<engine::Transform>> zonesSpawnPoints;  // template
    std::vector<engine::Template> zonesToSpawn;                    // template; entry i goes to spawn point i
    engine::Ref<engine::GameObject> environment;                   // at creation
    engine::Ref<GameData> gameData;                                // at creation
    engine::Ref<engine::Transform> fireworksSpawnPointsParent;     // template

    const std::vector<engine::Ref<Zone>>& Zones() const { return zones; }
    // The zones at GameData.CurrentZoneIndex and the one after it, and the last one; null outside
    // the level (asking for the zone after the finish is the caller's mistake).
    Zone* CurrentZone() const;
    Zone* NextZone() const;
    Zone* FinishZone() const;
    Zone* ZoneAt(int index) const;

    void Awake() override;
    void Start() override;

    // Detaches the environment and keeps it in GameData for the next level; call just before this
    // level is removed.
    void HandOnEnvironment();
    void SpawnZones();
    void InitStickmans();
    void RemovePreviousStickmans();
    void ActivateCurrentOpponents();
    void DeactivateCurrentOpponents();
    void SetOpponentsSad();
    void VictoryForOpponents();
    void SpawnFireworks();

private:
    int CurrentIndex() const;
};

}  // namespace huck

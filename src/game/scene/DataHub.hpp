#pragma once

namespace engine {
class GameObject;
}

namespace huck {

class ChampionshipManager;
class ClothColorManager;
class GameData;
class UnlockShopSectionsManager;

// The data hub with the managers its progress and outfit rules read, each pointing at the other.
struct DataHub {
    GameData* data = nullptr;
    UnlockShopSectionsManager* sections = nullptr;
    ClothColorManager* colors = nullptr;
    ChampionshipManager* championships = nullptr;
};

// Adds the data hub and those managers to `root`. Call inside Scene::Build: the hub loads the saved
// progress when the scene wakes it.
DataHub AddDataHub(engine::GameObject& root);

}  // namespace huck

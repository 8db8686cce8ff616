/*
 * Adds the data component and its three managers to one object, then links them in a star: data
 * points at the managers and they point back at data, with no links set here between managers. The
 * returned struct holds plain pointers and owns nothing.
 */
#include "game/scene/DataHub.hpp"

#include "engine/core/GameObject.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"

namespace huck {

DataHub AddDataHub(engine::GameObject& root) {
    DataHub hub;
    hub.data = &root.AddComponent<GameData>();
    hub.sections = &root.AddComponent<UnlockShopSectionsManager>();
    hub.colors = &root.AddComponent<ClothColorManager>();
    hub.championships = &root.AddComponent<ChampionshipManager>();
    // Linking waits until all four exist, as it needs both ends.
    hub.data->unlockShopSectionsManager = hub.sections;
    hub.data->clothColorManager = hub.colors;
    hub.data->championshipManager = hub.championships;
    hub.sections->gameData = hub.data;
    hub.colors->gameData = hub.data;
    hub.championships->gameData = hub.data;
    return hub;
}

}  // namespace huck

#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/scene/DataHub.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace huck_test {

// The game scene's data hub with the managers the progress and outfit rules read. The hub loads the
// saved progress when the scene wakes it; the section lists fill on the first frame.
class GameHub {
public:
    explicit GameHub(engine::Services& services) {
        services.Attach(scene);
        const huck::OutfitColors outfitColors =
            huck::ColorContent::LoadFile(huck::ColorContent::DefaultFile(HUCK_ASSETS_DIR));
        scene.Build([&] {
            const huck::DataHub hub = huck::AddDataHub(scene.CreateGameObject("Game"));
            data = hub.data;
            sections = hub.sections;
            colors = hub.colors;
            championships = hub.championships;
            colors->colorContainers = outfitColors.colorContainers;
            colors->opponentColorContainers = outfitColors.opponentColorContainers;
            championships->championshipsList.resize(3);
            championships->championshipsList[2].IsWorldCap = true;
        });
        runner.emplace(scene);
    }

    void Step(int frames = 1) { runner->Step(frames); }

    engine::Scene scene;
    huck::GameData* data = nullptr;
    huck::UnlockShopSectionsManager* sections = nullptr;
    huck::ClothColorManager* colors = nullptr;
    huck::ChampionshipManager* championships = nullptr;
    std::optional<engine::HeadlessRunner> runner;
};

inline std::string FileOf(const engine::Services& services, const std::string& key) {
    return huck::SettingsUtils::FilePath(services, key);
}

// Writes a saved progress record (a new player's, edited) for the next scene to load.
inline void SaveRecord(engine::Services& services, const std::function<void(huck::UserData&)>& edit) {
    huck::UserData record;
    edit(record);
    record.dataVersion = huck::GameData::USER_DATA_VERSION;
    ASSERT_TRUE(huck::SettingsUtils::Save(services, huck::UserData::USER_DATA_KEY, record));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace huck_test

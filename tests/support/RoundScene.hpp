#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Template.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/championship/ChampionshipContent.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/CheatManager.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/ColorsManager.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/PrefabSpawner.hpp"
#include "game/playfield/SlowMotionManager.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Tribune.hpp"
#include "game/playfield/Zone.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/FlashUI.hpp"
#include "support/GameHub.hpp"

namespace huck_test {

constexpr float ZONE_SPACING = 10.0f;  // world units between two zones along +z

// A small level template: `zoneCount` zones along +z, each with its teammate, built through the
// same template mechanism the game's level content uses.
inline engine::Template TinyLevel(const std::string& name, int zoneCount) {
    return engine::Template(name, [zoneCount](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        auto& level = root.AddComponent<huck::Level>();
        level.gameData = scene.FindObjectOfType<huck::GameData>();
        for (int i = 0; i < zoneCount; ++i) {
            engine::GameObject& zoneObject =
                scene.CreateGameObject("zone_" + std::to_string(i), &root.transform());
            zoneObject.transform().SetPosition({0.0f, 0.0f, ZONE_SPACING * static_cast<float>(i)});
            auto& zone = zoneObject.AddComponent<huck::Zone>();
            engine::GameObject& mate = scene.CreateGameObject("stickman", &zoneObject.transform());
            mate.tag = huck::GameData::StickmanTag;
            zone.stickman = &mate.AddComponent<huck::Stickman>();
            level.zones.emplace_back(&zone);
        }
    });
}

inline engine::Template TinyFrisbee() {
    return engine::Template("Frisbee", [](engine::GameObject& root) {
        root.tag = huck::GameData::FrisbeeTag;
        root.AddComponent<huck::Frisbee>();
    });
}

// One event the local services logged on the social-network side.
struct LoggedEvent {
    std::string name;
    std::optional<double> value;
    nlohmann::json parameters;
};

// The game scene with every manager and panel the round controller talks to, built around a data
// hub that loads the saved progress of the test's data folder. Nothing runs until Start.
class RoundScene {
public:
    // Writes a saved progress record (a new player's, edited) for the scene to load.
    static void SaveRecord(engine::Services& services, const std::function<void(huck::UserData&)>& edit) {
        huck_test::SaveRecord(services, edit);
    }

    explicit RoundScene(engine::Services& context, int zonesPerLevel = 10) : services(context) {
        services.Attach(scene);
        const huck::OutfitColors outfitColors =
            huck::ColorContent::LoadFile(huck::ColorContent::DefaultFile(HUCK_ASSETS_DIR));
        scene.Build([&] {
            engine::GameObject& game = scene.CreateGameObject("Game");
            data = &game.AddComponent<huck::GameData>();
            auto& lines = game.AddComponent<huck::LineManager>();
            auto& slowMotion = game.AddComponent<huck::SlowMotionManager>();
            auto& audio = game.AddComponent<huck::AudioManager>();
            auto& cheats = game.AddComponent<huck::CheatManager>();
            auto& spawner = game.AddComponent<huck::PrefabSpawner>();
            auto& colors = game.AddComponent<huck::ColorsManager>();
            championships = &game.AddComponent<huck::ChampionshipManager>();
            auto& clothColors = game.AddComponent<huck::ClothColorManager>();
            auto& sections = game.AddComponent<huck::UnlockShopSectionsManager>();
            auto& ads = game.AddComponent<huck::AdsManager>();
            game.AddComponent<huck::HapticManager>();
            game.AddComponent<huck::GameCamera>();
            game.AddComponent<huck::GameInput>();
            ui = &game.AddComponent<huck::GameUI>();

            championships->championshipsList = huck::ChampionshipContent::LoadList(
                huck::ChampionshipContent::DefaultListFile(HUCK_ASSETS_DIR),
                static_cast<int>(data->DotsStack.size()));
            clothColors.colorContainers = outfitColors.colorContainers;
            clothColors.opponentColorContainers = outfitColors.opponentColorContainers;
            data->lineManager = &lines;
            data->slowMotionManager = &slowMotion;
            data->audioManager = &audio;
            data->cheatManager = &cheats;
            data->prefabSpawner = &spawner;
            data->colorsManager = &colors;
            data->championshipManager = championships;
            data->clothColorManager = &clothColors;
            data->unlockShopSectionsManager = &sections;
            data->adsManager = &ads;
            data->easyLevelPrefabs = {TinyLevel("easy", zonesPerLevel)};
            data->levelPrefabs = {TinyLevel("ordinary", zonesPerLevel)};
            data->FrisbeePrefab = TinyFrisbee();
            data->particleParent = &scene.CreateGameObject("Particles");

            scene.CreateGameObject("Tribune").AddComponent<huck::Tribune>();
            engine::GameObject& canvas = scene.CreateGameObject("Canvas");
            ui->scoreUI =
                &scene.CreateGameObject("Score", &canvas.transform()).AddComponent<huck::UI_Score>();
            ui->flashUI = &scene.CreateGameObject("Flash", &canvas.transform()).AddComponent<huck::FlashUI>();
            ui->feverGainUI =
                &scene.CreateGameObject("Fever", &canvas.transform()).AddComponent<huck::FeverGainUI>();
            ui->matchAnnouncementUI = &scene.CreateGameObject("Announcement", &canvas.transform())
                                           .AddComponent<huck::MatchAnnouncementUI>();
            congrats = &scene.CreateGameObject("TournamentCongrats", &canvas.transform());
            congrats->SetActive(false);
            ui->tournamentCongrats = congrats;

            // The round controller comes last, so the managers it calls on its first frame have started.
            core = &game.AddComponent<huck::GameCore>();
        });
        runner.emplace(scene);
    }

    // The first frame: the round controller prepares the first round.
    void Start() { Step(); }
    void Step(int frames = 1) { runner->Step(frames); }
    void StepSeconds(double realSeconds) { runner->StepSeconds(realSeconds); }

    // What touch input does at finger down and finger up (it acts only in the states that allow it).
    void FingerDown() {
        if (data->isPlaying && data->CanAim) core->StartAiming();
    }
    void FingerUp() {
        if (data->isPlaying && data->isAiming) core->StartFrisbeeThrow();
    }
    // What the disc does on its way: leaving a risk zone, reaching the end of its path, being
    // intercepted.
    void DiscLeavesRiskZone() { core->RiskyMoment(); }
    void DiscArrives() { core->FrisbeeArrived(); }
    void DiscIntercepted() { core->GameOver(); }

    // One aimed throw from the holding state, passing `riskyPasses` risk zones on the way.
    void Throw(int riskyPasses = 0) {
        ASSERT_TRUE(data->isPlaying && data->CanAim && !data->isAiming) << "not holding the disc";
        FingerDown();
        Step();
        FingerUp();
        Step();
        for (int i = 0; i < riskyPasses; ++i) DiscLeavesRiskZone();
        DiscArrives();
        Step();
    }
    // Throws (and lets automatic fever throws land) until the level is passed.
    void PlayToFinish() {
        for (int guard = 0; data->isPlaying && guard < 50; ++guard) {
            if (data->CanAim) {
                Throw();
            } else {
                DiscArrives();
                Step();
            }
        }
        ASSERT_FALSE(data->isPlaying) << "the level did not end";
    }
    // Throws up to the zone `zone` and then loses the disc.
    void LoseAtZone(int zone) {
        while (data->CurrentZoneIndex < zone) Throw();
        ASSERT_EQ(data->CurrentZoneIndex, zone);
        FingerDown();
        Step();
        FingerUp();
        Step();
        DiscIntercepted();
        Step();
    }

    huck::Stickman* TeammateOfZone(int zone) const { return data->currentLevel->ZoneAt(zone)->Stickman(); }

    // Events on the social-network side of the local services, in the order they were sent.
    static std::vector<LoggedEvent> Events(engine::Services& services) {
        std::vector<LoggedEvent> events;
        std::ifstream in(services.eventLog().FilePath());
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            if (json["sdk"] != "social") continue;
            LoggedEvent e{json["name"].get<std::string>(), std::nullopt, json["parameters"]};
            if (!json["value"].is_null()) e.value = json["value"].get<double>();
            events.push_back(e);
        }
        return events;
    }
    static std::vector<LoggedEvent> EventsSince(engine::Services& services, std::size_t mark) {
        auto events = Events(services);
        events.erase(events.begin(),
                     events.begin() + static_cast<std::ptrdiff_t>(std::min(mark, events.size())));
        return events;
    }
    static std::vector<std::string> Names(const std::vector<LoggedEvent>& events) {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    // The record as stored on disk now.
    static huck::UserData StoredRecord(engine::Services& services) {
        auto stored = huck::SettingsUtils::Load<huck::UserData>(services, huck::UserData::USER_DATA_KEY);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(huck::UserData{});
    }

    engine::Services& services;
    engine::Scene scene;
    huck::GameData* data = nullptr;
    huck::GameCore* core = nullptr;
    huck::GameUI* ui = nullptr;
    huck::ChampionshipManager* championships = nullptr;
    engine::GameObject* congrats = nullptr;
    std::optional<engine::HeadlessRunner> runner;
};

}  // namespace huck_test

/*
 * Sets up a level in two steps and then passes play events on to the zone in play. Awake obtains
 * the environment and fills the zone list from the spawn points; Start, which needs that list,
 * turns the waiting teammates and switches off the zones already passed. The current index is not
 * stored here but read from GameData on each call, so changing it there redirects the opponent
 * calls at once. Zone lookups by index go through ZoneAt, which answers null outside the list.
 */
#include "game/playfield/Level.hpp"

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Tribune.hpp"
#include "game/playfield/Zone.hpp"
#include "game/settings/AudioManager.hpp"

namespace huck {

void Level::Awake() {
    gameData = FindObjectOfType<GameData>();
    if (gameData && gameData->LevelEnvironment) {
        engine::GameObject* kept = gameData->keptEnvironment.Get();
        // Cleared before the check, so an environment that is already being destroyed is dropped
        // from GameData too, and a new one is built below.
        gameData->keptEnvironment = nullptr;
        if (kept && !kept->isDestroying()) {
            // Placed as a fresh copy would be, and its fans reseated in the order a fresh copy wakes
            // them, so that they draw their bodies from the random source as a fresh copy would.
            kept->transform().SetParent(&transform(), false);
            kept->transform().SetLocalPosition(glm::vec3(0.0f));
            kept->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            if (Tribune* tribune = kept->GetComponentInChildren<Tribune>()) tribune->ReseatFans();
            environment = kept;
        } else {
            environment = &scene().Instantiate(gameData->LevelEnvironment, transform().position(),
                                               glm::quat(1, 0, 0, 0), &transform());
        }
    }
    SpawnZones();
}

// The environment has to leave this level's hierarchy before the level is removed, or it would be
// destroyed with it. The member is cleared first, so a second call finds nothing to hand on and
// leaves keptEnvironment as it is.
void Level::HandOnEnvironment() {
    engine::GameObject* env = environment.Get();
    environment = nullptr;
    if (!gameData || !env || env->isDestroying()) return;
    env->transform().SetParent(nullptr, true);
    gameData->keptEnvironment = env;
}

void Level::Start() {
    InitStickmans();
    RemovePreviousStickmans();
}

void Level::SpawnZones() {
    if (zonesToSpawn.size() < zonesSpawnPoints.size()) {
        // The content loader rejects such templates; never read past the end of the list.
        engine::Log::Error("playfield", "level '" + gameObject().name +
                                            "': " + std::to_string(zonesToSpawn.size()) +
                                            " zone templates for " + std::to_string(zonesSpawnPoints.size()) +
                                            " spawn points; the zones without a template are left out");
    }
    // Surplus templates are ignored: 6 templates for 5 points make 5 zones.
    const std::size_t count = std::min(zonesSpawnPoints.size(), zonesToSpawn.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* point = zonesSpawnPoints[i].Get();
        // A zone's index equals its spawn point's index only while each point exists and each copy
        // carries a Zone. A skipped entry moves the later zones down by one.
        if (!point) continue;
        engine::GameObject& copy =
            scene().Instantiate(zonesToSpawn[i], point->position(), glm::quat(1, 0, 0, 0));
        copy.transform().SetParent(point, true);
        if (Zone* zone = copy.GetComponent<Zone>()) zones.emplace_back(zone);
    }
}

int Level::CurrentIndex() const { return gameData ? gameData->CurrentZoneIndex : 0; }

// The sign is tested before the cast to size_t, which would turn -1 into a huge index.
Zone* Level::ZoneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(zones.size())) return nullptr;
    return zones[static_cast<std::size_t>(index)].Get();
}

Zone* Level::CurrentZone() const { return ZoneAt(CurrentIndex()); }
Zone* Level::NextZone() const { return ZoneAt(CurrentIndex() + 1); }
// An empty level asks for index -1 and so gets null.
Zone* Level::FinishZone() const { return ZoneAt(static_cast<int>(zones.size()) - 1); }

// Turns each waiting teammate towards the one before him, from whom the disc will come. Zone 0 has
// nobody before it, and the current thrower keeps his orientation. With 4 zones and index 1, zone
// 2 turns to zone 1 and zone 3 to zone 2.
void Level::InitStickmans() {
    const int current = CurrentIndex();
    for (int i = 1; i < static_cast<int>(zones.size()); ++i) {
        if (i == current) continue;
        Zone* zone = zones[static_cast<std::size_t>(i)].Get();
        Zone* before = zones[static_cast<std::size_t>(i - 1)].Get();
        if (!zone || !before || !zone->Stickman() || !before->Stickman()) continue;
        zone->Stickman()->RotateTowards(before->Stickman()->transform().position());
    }
}

// The zones are only deactivated and stay in the list, because erasing them would shift the
// indices that CurrentZoneIndex refers to. At index 2, zones 0 and 1 go inactive.
void Level::RemovePreviousStickmans() {
    const int current = CurrentIndex();
    for (int i = 0; i < current && i < static_cast<int>(zones.size()); ++i)
        if (Zone* zone = zones[static_cast<std::size_t>(i)].Get()) zone->gameObject().SetActive(false);
}

void Level::ActivateCurrentOpponents() {
    if (Zone* zone = CurrentZone()) zone->ActivateOpponents();
}
void Level::DeactivateCurrentOpponents() {
    if (Zone* zone = CurrentZone()) zone->DeactivateOpponents();
}
void Level::SetOpponentsSad() {
    if (Zone* zone = CurrentZone()) zone->SetOpponentsSad();
}
void Level::VictoryForOpponents() {
    if (Zone* zone = CurrentZone()) zone->VictoryForOpponents();
}

void Level::SpawnFireworks() {
    if (!fireworksSpawnPointsParent || !gameData || !gameData->fireWorksPrefab) return;
    // Only the direct children mark a launch point; copy the list, the copies become children too.
    const std::vector<engine::Transform*> markers = fireworksSpawnPointsParent->children();
    for (engine::Transform* marker : markers)
        scene().Instantiate(gameData->fireWorksPrefab, marker->position(), glm::quat(1, 0, 0, 0), marker);
    // One sound serves the whole salvo, however many markers there are, and a level without
    // markers stays silent.
    if (!markers.empty())
        if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->Fireworks();
}

}  // namespace huck

/*
 * Places random decorations from GameData in the scene and records them there; a separate
 * frame-by-frame routine keeps the spawn interval.
 */
#include "game/playfield/PrefabSpawner.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void PrefabSpawner::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

// Stops a running routine first, so repeated calls never leave two timers going.
void PrefabSpawner::StartPrefabSpawning() {
    StopPrefabSpawning();
    spawnPrefabsCoroutine = StartRoutine(SpawnPrefabsCoroutine());
}

void PrefabSpawner::StopPrefabSpawning() {
    if (IsRunning(spawnPrefabsCoroutine)) StopRoutine(spawnPrefabsCoroutine);
}

// Returns null without game data or when RandomPrefab gives an empty template, so callers must
// check. A copy is placed unrotated and added to activePrefabs.
engine::GameObject* PrefabSpawner::SpawnPrefab(const engine::Template&, const glm::vec3& position,
                                               engine::Transform* parent) {
    if (!gameData) return nullptr;
    const engine::Template decoration = gameData->RandomPrefab();
    if (!decoration) return nullptr;
    engine::GameObject& copy =
        scene().Instantiate(decoration, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    gameData->activePrefabs.push_back(&copy);
    return &copy;
}

engine::Routine PrefabSpawner::SpawnPrefabsCoroutine() {
    float interval = gameData ? gameData->SpawnTimer() : 1.0f;
    float t = 0.0f;
    for (;;) {
        t += Time().deltaTime;
        if (t >= interval) {
            // The excess over the interval is dropped, and the next length is read afresh, so
            // intervals may differ.
            t = 0.0f;
            ++intervalsElapsed_;
            interval = gameData ? gameData->SpawnTimer() : 1.0f;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace huck

#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Template.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The spawner of decorative objects. Its loop measures random intervals (GameData.SpawnTimer) and
// places nothing; nothing in the game starts it. SpawnPrefab places one random decoration
// (GameData.RandomPrefab) and keeps it in GameData.activePrefabs.
class PrefabSpawner final : public engine::Component {
public:
    engine::Ref<GameData> gameData;  // found at creation
    engine::RoutineHandle spawnPrefabsCoroutine;

    void Awake() override;

    void StartPrefabSpawning();
    // Stops the loop if one was started; the round controller calls it at level passed and game over.
    void StopPrefabSpawning();
    // Places a copy of GameData.RandomPrefab (not `prefab`) at `position`, unrotated, under `parent`;
    // nothing when there are no decorations. Returns the copy.
    engine::GameObject* SpawnPrefab(const engine::Template& prefab, const glm::vec3& position,
                                    engine::Transform* parent);

    // Intervals the running loop has measured out.
    int intervalsElapsed() const { return intervalsElapsed_; }

private:
    engine::Routine SpawnPrefabsCoroutine();
    int intervalsElapsed_ = 0;
};

}  // namespace huck

#include "game/scene/GameScene.hpp"

#include "engine/core/Scene.hpp"

namespace huck {

void BuildGameScene(engine::Scene& scene) {
    scene.Build([&] { scene.CreateGameObject("Game"); });
}

}  // namespace huck

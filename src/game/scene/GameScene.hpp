#pragma once

namespace engine {
class Scene;
}

namespace huck {

// Assembles the one game scene: the managers, the panels and the environment, from content data.
void BuildGameScene(engine::Scene& scene);

}  // namespace huck

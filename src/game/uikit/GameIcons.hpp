#pragma once
#include "engine/render/RenderFrame.hpp"

namespace engine {
class Scene;
}

namespace huck {

// The game's own pictures for its screens' images, registered with the scene's sprite pictures.
struct GameIcons {
    engine::SpriteShape disc;   // a frisbee seen at a slant
    engine::SpriteShape crown;  // the championship cup's crown
    engine::SpriteShape coin;   // money
    engine::SpriteShape heart;  // a crowd's smile

    // The scene's icons, registered on first use (later calls find them).
    static GameIcons Of(engine::Scene& scene);
};

}  // namespace huck

#pragma once
#include <string>
#include <vector>

namespace engine {
class AnimationLibrary;
class Scene;
}  // namespace engine

namespace huck {

class GameInput;
class GameUI;
struct ShopContent;

// Assembles the game's screens: the canvases in their order (play HUD, screens, what comes over them,
// flashes), each panel built by its own class on its canvas, its controls bound to their handlers on
// GameInput and the panel handed to the screen switcher. Call inside Scene::Build.
class ScreenBuilder {
public:
    // The controllers of the screens' animation content (assets/ui/screens.json) the screens play.
    static const std::vector<std::string>& RequiredControllers();

    static void Build(engine::Scene& scene, GameUI& gameUI, GameInput& gameInput,
                      const engine::AnimationLibrary& animations, const ShopContent& shop);
};

}  // namespace huck

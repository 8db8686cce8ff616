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

// Builds the game's screens on portrait reference canvases and hands every panel to the screen
// switcher: the play HUD (level bar, fever gauge, score flags, match announcement, onboarding hand),
// the start, level-passed, game-over, reward, shop and money-needed panels, the money counter, the
// settings gear, the championship congratulation and the two flashes. Every control is bound to its
// handler on GameInput. Call inside Scene::Build.
class ScreenBuilder {
public:
    // The controllers of the screens' animation content (assets/ui/screens.json) the screens play.
    static const std::vector<std::string>& RequiredControllers();

    static void Build(engine::Scene& scene, GameUI& gameUI, GameInput& gameInput,
                      const engine::AnimationLibrary& animations);
};

}  // namespace huck

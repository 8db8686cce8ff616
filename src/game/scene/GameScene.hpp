#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/playfield/FigureBuilder.hpp"
#include "game/shop/ItemPictures.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace huck {

class GameInput;
class GameUI;

// Builds what stands in place of the screens, on the "Game" object that holds the data hub and every
// manager. It runs inside the scene's build, after the gameplay camera and before the round
// controller, so whatever it adds has started when the controller's first frame calls on it.
using ScreensBuilder = std::function<void(engine::GameObject& game, GameUI& ui, GameInput& input)>;

// A file every content folder holds: it tells the game's content folder from any other.
constexpr const char* ASSETS_MARKER = "levels/levels.json";

// Assembles the one game scene from the content folder `assetsDirectory` (laid out as the source
// tree's assets/): the data hub and every manager, the gameplay camera, the aim line, the sun, the
// level, disc and effect templates, and the screens with their controls. Content that cannot be
// used stops the build before anything is created: the result is false, each problem is logged
// (naming the file and the member) and appended to `errors` when given.
bool BuildGameScene(engine::Scene& scene, const std::string& assetsDirectory,
                    std::vector<std::string>* errors = nullptr);
// The same with `screens` building in place of the game's screens (a tool's stand-ins, say).
bool BuildGameScene(engine::Scene& scene, const std::string& assetsDirectory, std::vector<std::string>* errors,
                    const ScreensBuilder& screens);

// The sun over the stadium and the sky behind it.
void AddSun(engine::Scene& scene);

// What the shop's item pictures are drawn from: a player figure of `kit` with materials of its own,
// and the player colour list.
ItemPictures::Source ItemPictureSource(const FigureKit& kit, const std::vector<ColorContainer>& colors);

}  // namespace huck

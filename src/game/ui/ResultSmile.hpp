#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// The faces a smiley draws from: cheerful ones (a smile, a grin, a wink) for a point won, sorry ones (a
// frown, a gasp) for a point lost. Registered with the scene's pictures on first use.
std::vector<engine::SpriteShape> HappyFaces(engine::Scene& scene);
std::vector<engine::SpriteShape> SorryFaces(engine::Scene& scene);

// The smiley of a result panel: a face drawn at random from `faces` with a caption drawn from `words`
// under it, both chosen anew each time the panel shows. Returns the group, shown.
engine::GameObject& BuildResultSmile(engine::Scene& scene, engine::Transform& parent, glm::vec2 position,
                                     float faceSize, std::vector<engine::SpriteShape> faces,
                                     std::vector<std::string> words);

}  // namespace huck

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

// The smiley of a result panel: a face drawn at random from `faces` with a caption drawn from `words`
// under it, both chosen anew each time the panel shows. Returns the group, shown.
engine::GameObject& BuildResultSmile(engine::Scene& scene, engine::Transform& parent, glm::vec2 position,
                                     float faceSize, std::vector<engine::SpriteShape> faces,
                                     std::vector<std::string> words);

}  // namespace huck

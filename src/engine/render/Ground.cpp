/*
 * Registers a ground rectangle with the scene's RenderSystem while enabled.
 */
#include "engine/render/Ground.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {

GroundCover Ground::Cover() const {
    const glm::vec3 at = transform().position();
    // With the object at x = 10, a min.x of -5 becomes 5.
    return {true, at.y, min + glm::vec2(at.x, at.z), max + glm::vec2(at.x, at.z)};
}

void Ground::OnEnable() { scene().GetSystem<RenderSystem>().Add(*this); }

void Ground::OnDisable() {
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->Remove(*this);
}

}  // namespace engine

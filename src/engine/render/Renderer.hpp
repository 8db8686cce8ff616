#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

// What a renderer needs to know about the view while it adds its draws to a frame.
struct RenderContext {
    RenderFrame& frame;
    const RenderSettings& settings;
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    double time = 0.0;  // game seconds

    float ViewDepth(const glm::vec3& world) const { return glm::dot(world - cameraPosition, cameraForward); }
    // Blended sprites are sorted far to near before drawing; quads of one item keep their order.
    void AddWorldSprite(float depth, const SpriteQuad& quad) {
        sprites.push_back({depth, sprites.size(), quad});
    }

    struct SortedSprite {
        float depth;
        std::size_t order;
        SpriteQuad quad;
    };
    std::vector<SortedSprite> sprites;
};

// Base of the components that draw in the 3D pass. The render system visits the enabled ones on
// active objects once per drawn frame; nothing is collected when no drawing backend exists.
class Renderer : public Component {
public:
    virtual void Collect(RenderContext& context) const = 0;
};

}  // namespace engine

#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

// What a renderer needs to know about the view while it adds its draws to a frame.
struct RenderContext {
    RenderContext(RenderFrame& f, const RenderSettings& s) : frame(f), settings(s) {}

    RenderFrame& frame;
    const RenderSettings& settings;
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    double time = 0.0;  // game seconds
    // The view volume as six planes (xyz the inward normal, w the offset): a point p is inside when
    // dot(xyz, p) + w >= 0 for every plane.
    std::array<glm::vec4, 6> frustum{};
    float focalPixels = 1.0f;  // pixels per world unit at one unit of view depth
    float nearPlane = 0.3f;

    float ViewDepth(const glm::vec3& world) const { return glm::dot(world - cameraPosition, cameraForward); }
    // False when a sphere lies wholly outside the view; one partly inside is visible.
    bool SphereVisible(const glm::vec3& center, float radius) const {
        for (const glm::vec4& p : frustum)
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
        return true;
    }
    // The radius in pixels of a sphere at `center` as drawn (its nearest side no closer than the near plane).
    float PixelRadius(const glm::vec3& center, float radius) const {
        const float depth = glm::max(ViewDepth(center) - radius, nearPlane);
        return radius * focalPixels / depth;
    }
    // Sets the view volume and the pixel scale from the camera's matrices and the target's height.
    void SetView(const glm::mat4& viewProjection, const glm::mat4& projection, float heightPixels, float near);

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

// Base of the components that draw in the 3D pass. Each one on an active object, while enabled, is
// on its scene's render list (it joins when enabled and leaves when disabled), and the render system
// visits that list once per drawn frame; nothing is collected when no drawing backend exists.
class Renderer : public Component {
public:
    virtual void Collect(RenderContext& context) const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // What a kind of renderer does besides joining and leaving the list.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend class RenderSystem;
    int listIndex_ = -1;
};

}  // namespace engine

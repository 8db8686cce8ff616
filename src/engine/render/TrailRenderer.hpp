#pragma once
#include <deque>
#include <memory>

#include "engine/render/Renderer.hpp"

namespace engine {

// A fading ribbon behind a moving object: the positions of the last `time` game seconds, newest
// at the start (full width and colour), oldest at the end.
class TrailRenderer final : public Renderer {
public:
    float time = 0.5f;  // game seconds a point lives
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;  // world units between recorded points
    bool emitting = true;
    std::shared_ptr<Material> sharedMaterial;

    // Forgets every recorded point (after a teleport, say).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void OnRendererEnable() override { Clear(); }
    void LateUpdate() override;
    void Collect(RenderContext& context) const override;

private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    std::deque<Point> points_;  // oldest first
};

}  // namespace engine

#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.hpp"

namespace engine {

// A polyline drawn as a camera-facing ribbon, its colour and width blended from start to end, with
// its material's main texture (and offset) along it and the material's "_TintColor" over it.
class LineRenderer final : public Renderer {
public:
    enum class TextureMode { Stretch, Tile };  // once over the line, or once per world unit

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    std::shared_ptr<Material> sharedMaterial;
    TextureMode textureMode = TextureMode::Stretch;
    bool useWorldSpace = true;  // false: the points are in the object's local space
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing fills with the last point (or the origin); shrinking drops the end.
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // Replaces every point; the count becomes the list's size.
    void SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }

    void Collect(RenderContext& context) const override;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.hpp"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective view from its object's placement (looking along forward, +z). Its pixel size is the
// scene's screen size. With several cameras on, the one with the highest depth draws.
class Camera final : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen points are pixels with the origin at the bottom-left.
    Ray ScreenPointToRay(const glm::vec2& screenPixels) const;
    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // The camera that draws: enabled and active, highest depth; null when none.
    static Camera* Main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

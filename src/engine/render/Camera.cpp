/*
 * Converts between world space and screen pixels for a perspective camera, and keeps the camera
 * entered in the scene's render system while it is enabled. Nothing is cached: each call reads the
 * transform, the lens fields and the screen size afresh, so a result holds only until one of them
 * changes.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {

// At least 1, so a screen with no size yet cannot make aspect() or the pixel conversions divide by
// zero.
int Camera::pixelWidth() const { return std::max(1, scene().screenWidth()); }
int Camera::pixelHeight() const { return std::max(1, scene().screenHeight()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The view is the inverse of the camera's placement without scale; x right, y up, z forward.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, whatever the fields say: near 0.3 with far 0 gives 0.3003, since
    // equal planes would divide by zero in the matrix.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect(), nearPlane,
                                 farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPixels) const {
    const glm::vec2 ndc = screenPixels / glm::vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 local(ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.0f);
    Ray ray;
    ray.origin = transform().position();
    ray.direction = glm::normalize(transform().rotation() * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Only a w next to zero is replaced. A point behind the camera keeps its negative w, so x and
    // y come out mirrored and the negative z tells the caller.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // z is a distance along forward, so scale the ray to reach that depth plane.
    const float along = glm::dot(ray.direction, transform().forward());
    // A ray 60 degrees off forward has along 0.5, so depth 10 lies 20 units down the ray.
    return ray.origin + ray.direction * (screen.z / std::max(along, 1e-6f));
}

Camera* Camera::Main(const Scene& scene) {
    const RenderSystem* rs = scene.FindSystem<RenderSystem>();
    return rs ? rs->MainCamera() : nullptr;
}

void Camera::OnEnable() { scene().GetSystem<RenderSystem>().Add(*this); }

void Camera::OnDisable() {
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->Remove(*this);
}

}  // namespace engine

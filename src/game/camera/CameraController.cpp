/*
 * Moves a keyboard-driven camera after a tagged object. Start searches the scene for the target,
 * Update reads the keys, steps from lastPosition toward the goal and turns to the target, and
 * LateUpdate stores where the camera ended up. That stored position is where the next step begins,
 * so a frame without LateUpdate would repeat from the old place.
 */
#include "game/camera/CameraController.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/device/Log.hpp"
#include "engine/input/Input.hpp"

namespace huck {

namespace {

// Goes depth first and tests a parent before its children, so the first active match in hierarchy
// order wins.
engine::GameObject* FindTagged(const engine::Transform& root, std::string_view tag) {
    if (root.gameObject().activeInHierarchy() && root.gameObject().CompareTag(tag)) return &root.gameObject();
    for (const engine::Transform* child : root.children())
        if (engine::GameObject* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

}  // namespace

void CameraController::Start() {
    for (engine::GameObject* root : scene().roots()) {
        if (engine::GameObject* found = FindTagged(root->transform(), PLAYER_TAG)) {
            cameraTarget = found;
            break;
        }
    }
    if (!cameraTarget) return;
    const glm::vec3 p = cameraTarget->transform().position();
    lastPosition = {p.x, p.y + offsetHeight, p.z - offsetDistance};
    offset = lastPosition;
}

void CameraController::Update() {
    if (!cameraTarget) {
        if (!warnedNoTarget_) engine::Log::Warning("camera", "free camera: no object tagged \"Player\" to follow");
        warnedNoTarget_ = true;
        return;
    }
    const engine::Input& input = Input();
    if (input.GetKeyDown(engine::KeyCode::F)) following = !following;
    if (input.GetKey(engine::KeyCode::Q))
        rotate = -1.0f;
    else if (input.GetKey(engine::KeyCode::E))
        rotate = 1.0f;
    else
        rotate = 0.0f;

    const glm::vec3 targetPosition = cameraTarget->transform().position();
    engine::Transform& self = transform();
    if (following) {
        offset = engine::Transform::FromEuler({0.0f, rotate * rotateSpeed, 0.0f}) * offset;
        const glm::vec3 goal = targetPosition + offset;
        // With smoothing 3 and a frame of 1/60 s, t is 0.05. A 0.5 s hitch would give 1.5, and the
        // clamp makes the camera land on the goal instead of overshooting.
        const float t = std::clamp(smoothing * Time().deltaTime, 0.0f, 1.0f);
        self.SetPosition(glm::mix(lastPosition, goal, t));
    } else {
        self.SetPosition(lastPosition);
    }
    self.LookAt(targetPosition);
}

void CameraController::LateUpdate() { lastPosition = transform().position(); }

}  // namespace huck

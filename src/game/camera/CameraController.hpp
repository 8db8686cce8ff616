#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// A free keyboard camera for inspecting a scene on a desktop: it eases after the object tagged
// "Player", Q and E turn it about the target (Q wins when both are held), F freezes it in place and
// lets it go again, and it always looks at the target. Independent of the gameplay camera.
class CameraController final : public engine::Component {
public:
    static constexpr const char* PLAYER_TAG = "Player";

    engine::Ref<engine::GameObject> cameraTarget;
    float rotateSpeed = 0.0f;      // degrees per frame at full key input (the rule is per frame)
    float rotate = 0.0f;           // this frame's key input: -1, 0 or +1
    float offsetDistance = 0.0f;   // behind the target
    float offsetHeight = 0.0f;     // above the target
    float smoothing = 0.0f;        // follow rate, 1/s
    glm::vec3 offset{0.0f};        // camera offset from the target
    bool following = true;
    glm::vec3 lastPosition{0.0f};  // the camera position at the end of the previous frame

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool warnedNoTarget_ = false;
};

}  // namespace huck

#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace huck {

// Keeps a garment piece on a bone of the figure's rig after the animation step, so a garment can be
// one object (shown or hidden as a whole) while its pieces sit on several limbs.
class BoneFollower final : public engine::Component {
public:
    engine::Ref<engine::Transform> bone;
    glm::vec3 offset{0.0f};  // in the bone's axes

    void LateUpdate() override { Follow(); }
    void OnEnable() override { Follow(); }
    void Follow();
};

}  // namespace huck

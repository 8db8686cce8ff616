#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A capsule around `center` along the local axis `direction` (0 = x, 1 = y, 2 = z). `height` is the
// whole length, caps included; a height below 2 x radius gives a sphere. The axis scale stretches the
// length, the larger of the two other scales the radius.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override;
};

}  // namespace engine

#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A sphere around `center`. Under a non-uniform scale the largest axis scale sets the radius.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape() const override;
};

}  // namespace engine

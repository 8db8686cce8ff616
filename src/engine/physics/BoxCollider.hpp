#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// An oriented box of edge lengths `size` around `center`.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderShape shape() const override;
};

}  // namespace engine

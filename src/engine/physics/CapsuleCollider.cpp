/*
 * Copies the capsule's current size, centre and axis, unscaled, into a fresh ColliderShape per
 * call.
 */
#include "engine/physics/CapsuleCollider.hpp"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

}  // namespace engine

/*
 * Reports the box's current center and edge lengths, before any Transform scale.
 */
#include "engine/physics/BoxCollider.hpp"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace engine

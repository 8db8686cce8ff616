/*
 * Builds the local shape from the current fields at each call, unscaled.
 */
#include "engine/physics/SphereCollider.hpp"

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

}  // namespace engine

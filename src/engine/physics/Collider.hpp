#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRecord;
class BulletScene;
}  // namespace physics_detail

// The solid a collider stands for, in its object's local space (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: edge lengths
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule: axis 0 = x, 1 = y, 2 = z

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

// Base of the box, sphere and capsule colliders. A collider belongs to the nearest Rigidbody in its
// object's parent chain (its own object included); without one it is static. The object's scale
// applies to the shape. Changes of the fields, of the enabled flag and of the object's activity take
// effect at the next physics step; switching a collider off ends its contacts and overlaps there.
class Collider : public Component {
public:
    // A trigger reports overlaps (OnTriggerEnter/OnTriggerExit) and never pushes anything.
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The nearest Rigidbody in the parent chain, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape shape() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class physics_detail::BulletScene;
    physics_detail::ColliderRecord* record_ = nullptr;  // owned by the PhysicsWorld
};

}  // namespace engine

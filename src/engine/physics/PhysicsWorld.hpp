#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.hpp"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The scene's rigid-body simulation (Bullet inside). Created on first use by
// Scene::GetSystem<PhysicsWorld>(), which Rigidbody and Collider do when they wake.
//
// Each fixed step of the frame loop runs one simulation step of exactly the step length (which may
// change at run time: slow motion shortens it), then makes the contact and trigger calls:
// - OnCollisionEnter when two solid colliders start touching and at least one belongs to a
//   non-kinematic body (kinematic-kinematic and kinematic-static pairs give none);
// - OnTriggerEnter / OnTriggerExit when a trigger starts / stops overlapping another collider and at
//   least one of the two has a Rigidbody. A collider switched off or deactivated ends its overlaps
//   at the next step; a destroyed one at the end of the frame, before it goes.
// A call of either side reaches every component of the collider's object and, if different, of its
// Rigidbody's object, whatever their enabled flags, unless that object is inactive or being
// destroyed. Collision::gameObject is the other side's Rigidbody object if it has one, else its
// collider's object. The calls of one step come in the order of the pairs' collider creation (lower
// creation number first, then higher), each pair's first collider's side first; a begin and an end
// come exactly once each, both in the same step when a move passes right through a trigger.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g) { gravity_ = g; }

    // The nearest collider hit by the ray within maxDistance; triggers only if asked. Bodies stand where
    // the last physics step left them; static colliders, and colliders created or changed since, where
    // they are now.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers = false);
    // The colliders overlapping a sphere, in creation order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, bool includeTriggers = true);

    void OnPhysicsStep(float stepSeconds) override;
    void OnAfterPhysicsSteps() override;
    void OnEndOfFrame() override;

    // Used by Rigidbody and Collider.
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // A collider or body was switched on or off, or changed kind: look at who belongs to whom again.
    void MarkStructureChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine

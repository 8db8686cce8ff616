/*
 * Ties a collider's life to the scene's PhysicsWorld: Awake registers it, enabling or disabling
 * only marks the structure changed, and OnDestroy unregisters it.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(true); }

void Collider::Awake() { scene().GetSystem<PhysicsWorld>().Register(*this); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->MarkStructureChanged();
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->MarkStructureChanged();
}

// FindSystem may give null, unlike the reference Awake uses; without a world, unregistering is
// skipped.
void Collider::OnDestroy() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace engine

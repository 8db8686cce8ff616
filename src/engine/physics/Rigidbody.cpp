/*
 * Keeps a body's state between physics steps: the setters store velocities, summed acceleration
 * and move targets, with flags for the changes. Awake copies the starting pose from the Transform
 * and registers with the PhysicsWorld, and OnDestroy unregisters. Pose reads switch to the
 * Transform once it differs from the pose last written there.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

bool Rigidbody::TransformMovedByGame() const {
    // Compared exactly, so the smallest difference counts as a move, while setting the same pose
    // again does not.
    const Transform& t = transform();
    return t.position() != writtenPosition_ || t.rotation() != writtenRotation_;
}

glm::vec3 Rigidbody::position() const { return TransformMovedByGame() ? transform().position() : position_; }

glm::quat Rigidbody::rotation() const { return TransformMovedByGame() ? transform().rotation() : rotation_; }

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = v;
    velocityChanged_ = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    angularVelocityChanged_ = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // The floor keeps a zero or negative mass from dividing by zero or reversing the force.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Builds on the stored velocity, so calls add up: impulse 10 on mass 2 adds 5 each
            // time.
            SetVelocity(velocity_ + force / m);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity_ + force);
            break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& worldPosition) {
    movePosition_ = worldPosition;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const glm::quat& worldRotation) {
    moveRotation_ = glm::normalize(worldRotation);
    hasMoveRotation_ = true;
}

void Rigidbody::Awake() {
    position_ = writtenPosition_ = transform().position();
    rotation_ = writtenRotation_ = transform().rotation();
    scene().GetSystem<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->MarkStructureChanged();
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->MarkStructureChanged();
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace engine

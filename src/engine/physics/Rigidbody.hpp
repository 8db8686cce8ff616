#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
class BulletScene;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // newtons, spread over the next physics step
    Acceleration,    // units/s², over the next physics step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // units/s, at once, whatever the mass
};

// A body simulated by the scene's PhysicsWorld, with the colliders of its object and of the
// descendants that have no nearer Rigidbody. It takes part while its object is active (its own enabled
// flag does not matter).
//
// Non-kinematic bodies move by velocity, gravity and contacts; kinematic ones only where they are put.
// Both can be moved by MovePosition/MoveRotation (applied at the next physics step, swept so a fast
// move cannot jump over a collider) or teleported by setting their Transform (no sweep). After each
// step the body's pose is written to its Transform; with `interpolation` on the Transform shows, between
// steps, the pose interpolated between the last two steps.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping, 1/s: each step the velocity is divided by (1 + drag x step)
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool isKinematic = false;
    bool useGravity = true;
    bool interpolation = false;

    // The body's pose as of the last physics step, or the Transform's if game code has moved the
    // Transform since (the teleport takes effect at the next step).
    glm::vec3 position() const;
    glm::quat rotation() const;

    // World units per second. A body that turns kinematic stops; what is set while it is kinematic is
    // where it starts from when it turns non-kinematic again.
    glm::vec3 velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& v);
    // Radians per second about the world axes.
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const glm::vec3& w);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Moves the body to a world position / orientation at the next physics step, sweeping the way there.
    // The last call before a step counts. A non-kinematic body stops short of the first solid collider
    // in its way and keeps its velocity.
    void MovePosition(const glm::vec3& worldPosition);
    void MoveRotation(const glm::quat& worldRotation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class physics_detail::BulletScene;

    bool TransformMovedByGame() const;

    physics_detail::BodyRecord* record_ = nullptr;  // owned by the PhysicsWorld

    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    bool velocityChanged_ = false;
    bool angularVelocityChanged_ = false;
    glm::vec3 pendingAcceleration_{0.0f};  // from Force and Acceleration, applied over the next step

    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    glm::vec3 movePosition_{0.0f};
    glm::quat moveRotation_{1.0f, 0.0f, 0.0f, 0.0f};

    // What the world last wrote to (or took from) the Transform: any other pose there is a teleport.
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace huck {

class ClothingInGame;
class RoundControl;
class GameData;

// A stick figure of either team. A teammate catches, aims, throws, dives for wide finish passes and
// celebrates; an opponent (isOpponent, driven by the Opponent beside it) runs at the thrower and
// sweeps around him or shuttles sideways, dives at a disc passing its risk zone, intercepts, takes
// the disc from a teammate it touches, mourns or celebrates.
//
// Triggers go to the figure's Animator by the names in the key fields; the clips call back the
// operations marked as animation events. While standing the rigid body is kinematic; running,
// defending, side-stepping and diving make it physical, and the one movement routine (runCoroutine)
// places it every frame by the frame's game time, so slow motion slows it.
class Stickman final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr float SMOOTH_TURN_FRACTION = 0.08f;  // of the remaining turn, per frame

    bool isOpponent = false;
    engine::Ref<engine::Transform> attachPosition;
    bool hasFrisbeeAttached = false;
    std::string runKey;
    std::string hammerThrowKey;
    std::string victoryThrowKey;
    std::string idleKey;
    std::string throwKey;
    std::string throwKeySlow;
    std::string catchKey;
    std::string aimKey;
    std::string dive_l;
    std::string dive_r;
    std::string sideStepRight;
    std::string sideStepLeft;
    std::vector<std::string> victoryKeys;  // never empty (checked when the figure content loads)
    std::vector<std::string> sadKeys;      // never empty
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::GameObject> perfect;
    engine::Ref<engine::Transform> runToTarget;
    float defenceRadius = 0.0f;  // world units
    engine::RoutineHandle runCoroutine;
    bool isRunning = false;
    bool isReadyToRun = false;
    bool isDiving = false;
    bool isCelebrating = false;
    engine::Ref<engine::ParticleSystem> footstepLeft;
    engine::Ref<engine::ParticleSystem> footstepRight;
    engine::Ref<ClothingInGame> clothing;
    std::int32_t vertexCount = 0;
    std::vector<glm::vec3> movePoints;
    engine::Ref<engine::Animator> stickmanAnimator;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<GameData> gameData;
    engine::Ref<RoundControl> gameCore;  // the round controller

    engine::Transform* AttachPosition() const { return attachPosition.Get(); }
    bool IsCelebrating() const { return isCelebrating; }
    void SetIsCelebrating(bool value) { isCelebrating = value; }

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Set-up and contact.
    void OpponentTakeFrisbeeAway(Stickman& opponent);
    void RotateTowards(const glm::vec3& position);

    // Movement.
    void SetReadyToRun();  // animation event
    void SetReadyToRun(engine::Transform* target);
    void StartRunning();
    void OpponentBehaviorCheck();  // animation event
    void StartDefence();
    void SideStepRight();
    void SideStepLeft();
    void StopRunning();
    void StopMoving();
    void MoveStickman(const glm::vec3& moveVector, float speed, const glm::vec3& moveStartPoint);
    void SmoothRotateForward();

    // Throwing and catching.
    void AimAnim();
    void StartThrowFrisbee(std::int32_t count, const std::vector<glm::vec3>& points);
    void StartThrowFrisbeeSlow(std::int32_t count, const std::vector<glm::vec3>& points);
    void ThrowAnim();
    void ThrowAnimSlow();
    void ThrowFrisbee();  // animation event
    void CatchAnim();
    void FrisbeeCatched();  // animation event
    void IdleAnim();
    void DiveAnim();
    void StopDiving();  // animation event

    // End of play.
    void Victory();
    void CheckVictory();
    void VictoryAnim();
    void Lose();
    void StartThrowFrisbeeVictory();
    void ThrowFrisbeeVictory();  // animation event
    void FootstepLeft() {}       // animation events of the run: the dust comes from the particle effects
    void FootstepRight() {}

    // The rigid body's placement (the object's when it has no body).
    glm::vec3 BodyPosition() const;
    glm::quat BodyRotation() const;

private:
    engine::Routine RunCoroutine();
    engine::Routine DefenceCoroutine();
    engine::Routine SideStepCoroutine(bool startFromRight);
    engine::Routine SmoothRotationTowards(glm::vec3 direction);

    void Trigger(const std::string& key);
    void TriggerSideStep(bool right);  // the side-step clip of that direction
    void SetPhysical(bool physical);
    void PlaceBody(const glm::vec3& position);
    void TurnBody(const glm::quat& rotation);
    void StopMovementRoutine();
    void StoreThrow(std::int32_t count, const std::vector<glm::vec3>& points);
    void FaceAimPointAndTrigger(const std::string& key);
    const std::string& RandomKey(const std::vector<std::string>& keys) const;
};

// The orientation whose forward is `forward` and whose up leans toward `up` (identity for a zero forward).
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace huck

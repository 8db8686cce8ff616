#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"
#include "game/camera/CameraProfile.hpp"
#include "game/playfield/ThrowPace.hpp"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace huck {

class GameData;
class RoundControl;

// The gameplay camera. It sits on the camera object with a rigid body (no gravity; its damping
// settles the velocity-driven disc follow) and a lens whose vertical FOV it animates, and frames in
// turn the teammate holding the disc, the aim between thrower and receiver, the flying disc and the
// thrower after a passed level. Each framing is a routine that runs until another replaces it:
//
//   teammate blend -> teammate follow     (FollowCurrentPlayer, LevelPassedCam)
//   aim blend -> aim framing              (AimPosition)
//   pre-throw move -> teammate follow     (PreThrowFov)
//   disc follow                           (GeneralFollowFrisbee and the two throw follows)
//
// At most one movement chain runs (every entry stops the previous one first) and at most one FOV
// chain. Blends and follows of a teammate advance per physics step, the disc follow and FOV changes
// per frame, the look-at of the disc after the frame's updates; all in game time, so slow motion
// stretches them in real time.
class GameCamera final : public ThrowPace {
public:
    float cameraFollowFov = 60.0f;            // the FOV every mode returns to
    float cameraThrowFov = 80.0f;             // peak of the throw widening
    float cameraPreThrowFov = 100.0f;         // FOV of the longest pre-throw
    float fovChangeToThrowTimer = 0.7f;       // seconds
    float fovChangeToFollowTimer = 0.3f;      // seconds
    float fovChangeToFollowHardTimer = 0.3f;  // seconds
    float fovChangeToPreThrowTimer = 0.3f;    // seconds, also the pre-throw move
    glm::vec3 cameraFollowPos{0.0f, 11.0f, -10.5f};
    glm::vec3 cameraFollowRot{35.0f, 0.0f, 0.0f};  // Euler degrees
    glm::vec3 cameraPreThrowPosLeft{0.0f, 6.0f, -4.0f};
    glm::vec3 cameraPreThrowPosRight{0.0f, 6.0f, -4.0f};
    glm::vec3 cameraPreThrowRotLeft{35.0f, 0.0f, 0.0f};
    glm::vec3 cameraPreThrowRotRight{35.0f, 0.0f, 0.0f};
    float maxXOffset = 2.5f;
    float maxXOffsetCharPos = 9.0f;
    float followStickmanLerpCoeff = 0.9f;  // per physics step
    glm::vec3 cameraFrisbeeLookAtOffsetGeneral{0.0f, 11.0f, -10.5f};
    float stackedDistance = 9.0f;     // reference thrower-receiver distance
    float speedModifierCoeff = 1.0f;  // throw-length factor, not clamped
    bool lookAt = false;
    engine::Ref<engine::GameObject> lookAtObject;  // turned toward the disc to get the look-at goal
    float lookAtIncrementSpeed = 1.0f;             // 1/s
    float lookAtDelay = 0.5f;                      // seconds
    float switchAttachingTimer = 0.4f;             // seconds
    float switchToAimingTimer = 0.7f;              // seconds
    std::shared_ptr<CameraProfile> CamProfile;
    std::shared_ptr<CameraProfile> OrdinarCamProfile;
    std::shared_ptr<CameraProfile> FinalCamProfileLeft;
    std::shared_ptr<CameraProfile> FinalCamProfileRight;
    std::shared_ptr<CameraProfile> FinalCamProfileMiddle;
    std::vector<std::shared_ptr<CameraProfile>> FeverCamProfile;  // entry q - 1 serves fever quality q
    glm::vec3 cameraAimPos{0.0f};                                 // set by the scene
    glm::vec3 cameraAimRot{0.0f};                                 // set by the scene
    glm::vec3 cameraWinPos{0.0f, 11.0f, -10.5f};
    glm::vec3 levelPassedRot{40.0f, 0.0f, 0.0f};
    engine::RoutineHandle camFollowCoroutine;
    engine::RoutineHandle camSwitchAttachingCoroutine;
    engine::RoutineHandle camSwitchFovCoroutine;
    engine::RoutineHandle localCamSwitchFovCoroutine;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<GameData> gameData;
    engine::Ref<RoundControl> gameCore;  // the round controller, found at creation

    void Awake() override;
    void LateUpdate() override;

    // The lens, fetched from the camera object when the cached reference is empty.
    engine::Camera* Camera();
    float SpeedModifierCoeff() const override { return speedModifierCoeff; }

    // Poses.
    void ResetCamera(engine::Transform& target);
    void ResetCameraToStartPosition(engine::Transform& target);

    // Mode entries, called by the round flow.
    void FollowCurrentPlayer();
    void LevelPassedCam();
    void AimPosition();
    void GeneralFollowFrisbee();
    void FollowFrisbeeOrdinar();
    void FollowFrisbeeFinishThrow();
    void ChooseFinalCameraProfile();
    void OrdinarCameraProfile();
    void DelayedLookAt();
    void LookAtOn();
    void StopMovingCoroutines();
    void StopMoving();

    // Framing values.
    float DistanceBetweenStickmans() const;
    glm::vec3 CalculateStickmanXOffset() const;
    glm::vec3 CalculateFrisbeeXOffset() const;
    glm::vec3 MiddlePointByXBetweenStickmans() const;
    glm::quat LookAtFrisbeeQuaternion();

    // Field-of-view effects.
    void PreThrowFov();
    void StartThrowFov();
    void StopFovChanging();
    void ResetFovToDefault();

    // The routines behind the modes.
    engine::Routine CameraSwitchAttachingCoroutine(engine::Ref<engine::Transform> target, glm::vec3 offsetPos,
                                                   glm::vec3 newRotation);
    engine::Routine CameraSwitchToAimCoroutine(engine::Ref<engine::Transform> target, glm::vec3 newRotation);
    engine::Routine PreThrowFollowCoroutine(engine::Ref<engine::Transform> target, glm::vec3 offsetPos,
                                            glm::vec3 offsetRot, float timer);
    engine::Routine CameraFollowCoroutine(engine::Ref<engine::Transform> target, glm::vec3 offsetPos);
    engine::Routine CameraAimCoroutine(engine::Ref<engine::Transform> target);
    engine::Routine CameraFollowFrisbeeCoroutine(engine::Ref<engine::Transform> target, glm::vec3 offsetPos);
    engine::Routine ThrowFovCoroutine();
    engine::Routine SwitchFovCoroutine(float targetFov, float timer);

private:
    engine::Transform* CurrentStickmanTransform() const;
    engine::Transform* NextStickmanTransform() const;
    engine::Transform* FrisbeeTransform() const;
    float MiddlePointX() const;
    float CurrentFov();
    void SetFov(float fov);
    // One step of a blend: the pose at t / duration between the start pose and the goal.
    void BlendStep(const glm::vec3& startPosition, const glm::quat& startRotation,
                   const glm::vec3& goalPosition, const glm::quat& goalRotation, float t, float duration);
};

}  // namespace huck

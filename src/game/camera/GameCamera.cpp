/*
 * Moves, turns and zooms the camera through coroutines that the mode entries start and stop. A
 * blend runs for a set time, then starts its own endless follow loop; the handles are members, so
 * StopMoving can reach whichever is active. The disc follow instead pushes the rigid body's
 * velocity while LateUpdate turns the camera, both reading CamProfile, so a profile has to be
 * chosen before that follow starts. Changes of the field of view run beside the movement under
 * handles of their own. PreThrowFov leaves speedModifierCoeff behind, which scales the later disc
 * follow.
 */
#include "game/camera/GameCamera.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/camera/CameraFraming.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RoundControl.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

namespace {
// Share of the remaining gap to the step's interpolated goal the aim framing closes per step.
constexpr float AIM_FRAMING_SHARE = 0.2f;
}  // namespace

void GameCamera::Awake() {
    _transform = &transform();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _camera = GetComponent<engine::Camera>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<RoundControl>();
}

engine::Camera* GameCamera::Camera() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    return _camera.Get();
}

// ---- Partners' positions -------------------------------------------------------------------------

engine::Transform* GameCamera::CurrentStickmanTransform() const {
    Stickman* stickman = gameData ? gameData->CurrentStickman() : nullptr;
    return stickman ? &stickman->transform() : nullptr;
}

engine::Transform* GameCamera::NextStickmanTransform() const {
    // The finish zone has no next teammate.
    Stickman* stickman = gameData && !gameData->isFinish() ? gameData->NextStickman() : nullptr;
    return stickman ? &stickman->transform() : nullptr;
}

engine::Transform* GameCamera::FrisbeeTransform() const {
    Frisbee* frisbee = gameData ? gameData->CurrentFrisbee.Get() : nullptr;
    return frisbee ? &frisbee->transform() : nullptr;
}

// With thrower and receiver at x 2 and 6 and no line manager this gives 4. Without a receiver it
// is the thrower's own x, and without a thrower 0.
float GameCamera::MiddlePointX() const {
    if (LineManager* line = gameData ? gameData->LineManager().Get() : nullptr)
        return line->MiddlePointPosition().x;
    // Without an aim line the aim runs straight from thrower to receiver.
    const engine::Transform* current = CurrentStickmanTransform();
    const engine::Transform* next = NextStickmanTransform();
    if (!current) return 0.0f;
    return next ? 0.5f * (current->position().x + next->position().x) : current->position().x;
}

float GameCamera::CurrentFov() {
    engine::Camera* lens = Camera();
    return lens ? lens->fieldOfView : cameraFollowFov;
}

void GameCamera::SetFov(float fov) {
    if (engine::Camera* lens = Camera()) lens->fieldOfView = fov;
}

// ---- Poses ---------------------------------------------------------------------------------------

void GameCamera::ResetCamera(engine::Transform& target) {
    _transform->SetPosition(target.position() + cameraFollowPos);
    _transform->SetRotation(engine::Transform::FromEuler(cameraFollowRot));
    SetFov(cameraFollowFov);
}

void GameCamera::ResetCameraToStartPosition(engine::Transform& target) {
    // Movement has to stop before the pose is set, or a running blend would overwrite it at its
    // next step.
    StopMovingCoroutines();
    lookAt = false;
    _transform->SetPosition(target.position() + cameraAimPos);
    _transform->SetRotation(engine::Transform::FromEuler(cameraAimRot));
    SetFov(cameraFollowFov);
}

// ---- Mode entries --------------------------------------------------------------------------------

void GameCamera::FollowCurrentPlayer() {
    if (!gameData || !gameData->isPlaying) return;
    StopMovingCoroutines();
    ResetFovToDefault();
    engine::Transform* target = CurrentStickmanTransform();
    if (!target) return;
    // The sideways correction is taken once, here. Blend and follow both add this same offset, so
    // it does not change when the thrower later moves sideways.
    camSwitchAttachingCoroutine = StartRoutine(CameraSwitchAttachingCoroutine(
        target, cameraFollowPos + CalculateStickmanXOffset(), cameraFollowRot));
}

void GameCamera::LevelPassedCam() {
    StopMovingCoroutines();
    ResetFovToDefault();
    engine::Transform* target = CurrentStickmanTransform();
    if (!target) return;
    camSwitchAttachingCoroutine = StartRoutine(
        CameraSwitchAttachingCoroutine(target, cameraWinPos + CalculateStickmanXOffset(), levelPassedRot));
}

void GameCamera::AimPosition() {
    StopMovingCoroutines();
    ResetFovToDefault();
    engine::Transform* target = CurrentStickmanTransform();
    if (!target) return;
    camSwitchAttachingCoroutine = StartRoutine(CameraSwitchToAimCoroutine(target, cameraAimRot));
}

void GameCamera::GeneralFollowFrisbee() {
    // This also switches lookAt off and zeroes the blend coefficient of the profile now in
    // CamProfile. Callers therefore choose the profile before this method and switch the look-at
    // on after it.
    StopMovingCoroutines();
    engine::Transform* target = FrisbeeTransform();
    if (!target) return;
    if (!CamProfile) {
        engine::Log::Error("camera", "no camera profile is set: the disc is not followed");
        return;
    }
    camSwitchAttachingCoroutine =
        StartRoutine(CameraFollowFrisbeeCoroutine(target, CamProfile->cameraFrisbeeFollowPos));
}

void GameCamera::FollowFrisbeeOrdinar() {
    CamProfile = OrdinarCamProfile;
    GeneralFollowFrisbee();
    DelayedLookAt();
}

void GameCamera::FollowFrisbeeFinishThrow() {
    ChooseFinalCameraProfile();
    GeneralFollowFrisbee();
    lookAt = true;
    StartThrowFov();
}

void GameCamera::ChooseFinalCameraProfile() {
    if (!gameData) return;
    if (gameData->IsFeverThrowReady()) {
        const int quality = gameData->FeverThrowQuality();
        const int count = static_cast<int>(FeverCamProfile.size());
        if (count == 0) {
            engine::Log::Error("camera", "no fever camera profiles: the current profile is kept");
            return;
        }
        if (quality < 1 || quality > count)
            engine::Log::Error("camera", "no fever camera profile for quality " + std::to_string(quality) +
                                             ": the nearest one is used");
        // Quality counts from 1 and the list from 0. With three profiles, quality 2 picks index 1,
        // quality 5 is clamped to 3 and picks index 2, and quality 0 picks index 0.
        CamProfile = FeverCamProfile[static_cast<std::size_t>(std::clamp(quality, 1, count) - 1)];
        return;
    }
    const engine::Transform* current = CurrentStickmanTransform();
    const engine::Transform* next = NextStickmanTransform();
    if (!current || !next) {
        CamProfile = FinalCamProfileMiddle;
        return;
    }
    switch (CameraFraming::ChooseFinishSide(current->position().x, next->position().x, MiddlePointX())) {
        case FinishSide::Left:
            CamProfile = FinalCamProfileLeft;
            break;
        case FinishSide::Right:
            CamProfile = FinalCamProfileRight;
            break;
        case FinishSide::Middle:
            CamProfile = FinalCamProfileMiddle;
            break;
    }
}

// A disc follow already running takes its speed and sideways limits from the new profile at its
// next frame but keeps the offset it started with.
void GameCamera::OrdinarCameraProfile() { CamProfile = OrdinarCamProfile; }

void GameCamera::DelayedLookAt() { Invoke(&GameCamera::LookAtOn, lookAtDelay); }

void GameCamera::LookAtOn() { lookAt = true; }

void GameCamera::StopMovingCoroutines() {
    lookAt = false;
    // The coefficient lives in the shared profile object, so it would keep its last value. Zero
    // makes the next look-at turn in gradually from the current rotation.
    if (CamProfile) CamProfile->followFrisbeeLookAtCoeff = 0.0f;
    StopMoving();
}

// Either handle can hold the active routine, since a blend ends by starting a follow, so both are
// stopped. The velocity is cleared because the disc follow builds it up frame by frame and the
// body would otherwise drift on. The look-at state is left alone, which is the difference from
// StopMovingCoroutines.
void GameCamera::StopMoving() {
    StopRoutine(camFollowCoroutine);
    StopRoutine(camSwitchAttachingCoroutine);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
}

// ---- Framing values ------------------------------------------------------------------------------

float GameCamera::DistanceBetweenStickmans() const {
    const engine::Transform* current = CurrentStickmanTransform();
    const engine::Transform* next = NextStickmanTransform();
    if (!current || !next) return 0.0f;
    return glm::distance(current->position(), next->position());
}

glm::vec3 GameCamera::CalculateStickmanXOffset() const {
    const engine::Transform* current = CurrentStickmanTransform();
    return current ? CameraFraming::SidewaysCorrection(current->position().x, maxXOffset, maxXOffsetCharPos)
                   : glm::vec3(0.0f);
}

glm::vec3 GameCamera::CalculateFrisbeeXOffset() const {
    const engine::Transform* frisbee = FrisbeeTransform();
    if (!frisbee || !CamProfile) return glm::vec3(0.0f);
    return CameraFraming::SidewaysCorrection(frisbee->position().x, CamProfile->maxFrisbeeXOffset,
                                             CamProfile->maxFrisbeeXOffsetCharPos);
}

glm::vec3 GameCamera::MiddlePointByXBetweenStickmans() const {
    const engine::Transform* current = CurrentStickmanTransform();
    // Callers add cameraAimPos to the result, so subtracting it here yields the camera's own
    // position and the camera stays put. At height 12 with an aim height of 10 this returns 2, and
    // the caller gets 12 again.
    if (!current) return _transform ? _transform->position() - cameraAimPos : glm::vec3(0.0f);
    const engine::Transform* next = NextStickmanTransform();
    const float nextX = next ? next->position().x : current->position().x;
    return CameraFraming::AimPoint(current->position(), nextX, MiddlePointX());
}

glm::quat GameCamera::LookAtFrisbeeQuaternion() {
    const glm::quat current = _rigidbody ? _rigidbody->rotation() : _transform->rotation();
    const engine::Transform* frisbee = FrisbeeTransform();
    if (!lookAtObject || !frisbee || !CamProfile) return current;
    engine::Transform& pointer = lookAtObject->transform();
    // The helper object is turned, not moved, so the goal rotation depends on where it stands. A
    // coefficient of 0 keeps the current rotation and 1 gives the full goal.
    pointer.LookAt(frisbee->position() + cameraFrisbeeLookAtOffsetGeneral);
    return glm::slerp(current, pointer.rotation(), CamProfile->followFrisbeeLookAtCoeff);
}

void GameCamera::LateUpdate() {
    if (!lookAt || !CamProfile) return;
    CameraProfile& profile = *CamProfile;
    if (profile.followFrisbeeLookAtCoeff < profile.followFrisbeeLookAtCoeffMax)
        profile.followFrisbeeLookAtCoeff += Time().fixedDeltaTime * lookAtIncrementSpeed;
    // Trims the last increment, which can overshoot: with a maximum of 0.5, a coefficient of 0.49
    // raised by 0.02 becomes 0.5 and not 0.51.
    profile.followFrisbeeLookAtCoeff =
        std::min(profile.followFrisbeeLookAtCoeff, profile.followFrisbeeLookAtCoeffMax);
    const glm::quat rotation = LookAtFrisbeeQuaternion();
    if (_rigidbody)
        _rigidbody->MoveRotation(rotation);
    else
        _transform->SetRotation(rotation);
}

// ---- Field-of-view effects -----------------------------------------------------------------------

void GameCamera::PreThrowFov() {
    // Compares the throw ahead with the reference distance: at a reference of 9, a throw of 4.5
    // gives 0.5 and one of 18 gives 2. CameraFollowCoroutine can store 0 as the reference when
    // there is no receiver; the test then gives 1 in place of a division by zero.
    const float k = stackedDistance > 0.0f ? DistanceBetweenStickmans() / stackedDistance : 1.0f;
    speedModifierCoeff = k;

    engine::Transform* current = CurrentStickmanTransform();
    const engine::Transform* next = NextStickmanTransform();
    const bool right = current && next && next->position().x > current->position().x;
    const PreThrowPose pose =
        CameraFraming::PreThrow(k, cameraFollowFov, cameraPreThrowFov, cameraFollowPos, cameraFollowRot,
                                right ? cameraPreThrowPosRight : cameraPreThrowPosLeft,
                                right ? cameraPreThrowRotRight : cameraPreThrowRotLeft);

    StopFovChanging();
    camSwitchFovCoroutine = StartRoutine(SwitchFovCoroutine(pose.fov, fovChangeToPreThrowTimer));
    // StopMoving, not StopMovingCoroutines, so lookAt and the profile's coefficient keep their
    // values. Without a thrower the field of view still changes and only the move is skipped.
    StopMoving();
    if (!current) return;
    camFollowCoroutine =
        StartRoutine(PreThrowFollowCoroutine(current, pose.offset, pose.angles, fovChangeToPreThrowTimer));
}

void GameCamera::StartThrowFov() {
    StopFovChanging();
    camSwitchFovCoroutine = StartRoutine(ThrowFovCoroutine());
}

// Both handles are needed: ThrowFovCoroutine ends after starting its return leg, and from then on
// only the local handle reaches the change in progress.
void GameCamera::StopFovChanging() {
    StopRoutine(localCamSwitchFovCoroutine);
    StopRoutine(camSwitchFovCoroutine);
}

void GameCamera::ResetFovToDefault() {
    StopFovChanging();
    if (CurrentFov() != cameraFollowFov)
        camSwitchFovCoroutine = StartRoutine(SwitchFovCoroutine(cameraFollowFov, fovChangeToFollowHardTimer));
}

// ---- Routines ------------------------------------------------------------------------------------

void GameCamera::BlendStep(const glm::vec3& startPosition, const glm::quat& startRotation,
                           const glm::vec3& goalPosition, const glm::quat& goalRotation, float t,
                           float duration) {
    // Progress is measured from the fixed start pose, not from the last step, so the blend lands
    // on the goal at its end even if the goal moves. At 0.1 s of 0.4 s the factor is 0.25; a
    // duration of zero or less jumps straight to the goal.
    const float factor = duration > 0.0f ? CameraFraming::Clamp01(t / duration) : 1.0f;
    _transform->SetPosition(glm::mix(startPosition, goalPosition, factor));
    _transform->SetRotation(CameraFraming::Nlerp(startRotation, goalRotation, factor));
}

engine::Routine GameCamera::CameraSwitchAttachingCoroutine(engine::Ref<engine::Transform> target,
                                                           glm::vec3 offsetPos, glm::vec3 newRotation) {
    // The teammate blend is the pre-throw blend with its own fixed duration.
    return PreThrowFollowCoroutine(std::move(target), offsetPos, newRotation, switchAttachingTimer);
}

engine::Routine GameCamera::PreThrowFollowCoroutine(engine::Ref<engine::Transform> target,
                                                    glm::vec3 offsetPos, glm::vec3 offsetRot, float timer) {
    const glm::vec3 startPosition = _transform->position();
    const glm::quat startRotation = _transform->rotation();
    const glm::quat goalRotation = engine::Transform::FromEuler(offsetRot);
    // With no target the goal becomes startPosition again once offsetPos is added, so the camera
    // only turns.
    glm::vec3 lastKnown = target ? target->position() : startPosition - offsetPos;
    float t = 0.0f;
    do {
        t += Time().fixedDeltaTime;
        if (target) lastKnown = target->position();
        BlendStep(startPosition, startRotation, lastKnown + offsetPos, goalRotation, t, timer);
        co_await engine::NextPhysicsStep();
    } while (t < timer);
    // Storing the handle lets StopMoving end the follow. The same offset is handed on, so the goal
    // does not jump between blend and follow.
    camFollowCoroutine = StartRoutine(CameraFollowCoroutine(target, offsetPos));
}

engine::Routine GameCamera::CameraSwitchToAimCoroutine(engine::Ref<engine::Transform> target,
                                                       glm::vec3 newRotation) {
    const glm::vec3 startPosition = _transform->position();
    const glm::quat startRotation = _transform->rotation();
    const glm::quat goalRotation = engine::Transform::FromEuler(newRotation);
    glm::vec3 goal = startPosition;
    float t = 0.0f;
    do {
        t += Time().fixedDeltaTime;
        // The target only decides whether the goal is renewed; the point itself comes from the
        // current thrower, receiver and aim line, so the blend keeps up when they move.
        if (target) goal = MiddlePointByXBetweenStickmans() + cameraAimPos;
        BlendStep(startPosition, startRotation, goal, goalRotation, t, switchToAimingTimer);
        co_await engine::NextPhysicsStep();
    } while (t < switchToAimingTimer);
    camFollowCoroutine = StartRoutine(CameraAimCoroutine(target));
}

engine::Routine GameCamera::CameraFollowCoroutine(engine::Ref<engine::Transform> target,
                                                  glm::vec3 offsetPos) {
    // Becomes the reference that PreThrowFov divides by. At the finish there is no receiver and
    // the distance would be 0, so the earlier value is kept.
    if (gameData && !gameData->isFinish()) stackedDistance = DistanceBetweenStickmans();
    glm::vec3 lastKnown = target ? target->position() : _transform->position() - offsetPos;
    for (;;) {
        if (target) lastKnown = target->position();
        // At 0.9 a gap of 10 shrinks to 1 and then 0.1 in two steps. Only the position is set; the
        // rotation was reached in the blend.
        _transform->SetPosition(
            glm::mix(_transform->position(), lastKnown + offsetPos, followStickmanLerpCoeff));
        co_await engine::NextPhysicsStep();
    }
}

engine::Routine GameCamera::CameraAimCoroutine(engine::Ref<engine::Transform> target) {
    glm::vec3 goal = _transform->position();
    for (;;) {
        if (target) goal = MiddlePointByXBetweenStickmans() + cameraAimPos;
        const glm::vec3 position = _transform->position();
        const glm::vec3 step = glm::mix(position, goal, followStickmanLerpCoeff);
        // The two mixes multiply: 0.9 of the gap times 0.2 closes 0.18 per step, so a gap of 10
        // becomes 8.2 and then about 6.7.
        _transform->SetPosition(glm::mix(position, step, AIM_FRAMING_SHARE));
        co_await engine::NextPhysicsStep();
    }
}

engine::Routine GameCamera::CameraFollowFrisbeeCoroutine(engine::Ref<engine::Transform> target,
                                                         glm::vec3 offsetPos) {
    glm::vec3 lastKnown = target ? target->position() : _transform->position() - offsetPos;
    for (;;) {
        if (target) lastKnown = target->position();
        if (_rigidbody && CamProfile) {
            const glm::vec3 toGoal =
                lastKnown + offsetPos + CalculateFrisbeeXOffset() - _rigidbody->position();
            const float distance = glm::length(toGoal);
            const glm::vec3 direction = distance > 0.0f ? toGoal / distance : glm::vec3(0.0f);
            // Adds to the velocity and does not replace it. The direction has length 1, so the
            // push is the same near and far: a speed of 50, a factor of 1 and a frame of 0.02 s
            // add 1 unit per second.
            _rigidbody->SetVelocity(_rigidbody->velocity() + direction * CamProfile->cameraFollowSpeed *
                                                                 speedModifierCoeff * Time().deltaTime);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine GameCamera::SwitchFovCoroutine(float targetFov, float timer) {
    const float startFov = CurrentFov();
    float t = 0.0f;
    do {
        t += Time().deltaTime;
        // Going from 60 to 80 over 0.7 s, the value at 0.35 s is 70. A timer of zero or less sets
        // the target on the first pass.
        const float factor = timer > 0.0f ? CameraFraming::Clamp01(t / timer) : 1.0f;
        SetFov(glm::mix(startFov, targetFov, factor));
        co_await engine::NextFrame();
    } while (t < timer);
    SetFov(targetFov);
}

engine::Routine GameCamera::ThrowFovCoroutine() {
    localCamSwitchFovCoroutine = StartRoutine(SwitchFovCoroutine(cameraThrowFov, fovChangeToThrowTimer));
    // Waiting here keeps the two legs from writing the field of view at the same time.
    co_await localCamSwitchFovCoroutine;
    StopRoutine(localCamSwitchFovCoroutine);
    localCamSwitchFovCoroutine = StartRoutine(SwitchFovCoroutine(cameraFollowFov, fovChangeToFollowTimer));
}

}  // namespace huck

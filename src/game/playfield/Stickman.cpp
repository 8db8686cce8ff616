/*
 * Drives a figure through animator triggers and per-frame routines. A throw comes in two halves:
 * the start call stores the path and triggers the clip, then ThrowFrisbee, called back by the
 * clip, hands that path to the disc. Movement shares the handle runCoroutine, so StartDefence, the
 * side steps and SmoothRotateForward first call StopRunning, which also lowers the ready flag and
 * makes the body kinematic. The state flags decide which later calls and clip events take effect.
 * Awake must come first, since it finds the components and registers the events.
 */
#include "game/playfield/Stickman.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RoundControl.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/SlowMotionManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ClothingInGame.hpp"

namespace huck {

namespace {

constexpr glm::vec3 WORLD_UP(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 WORLD_FORWARD(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 WORLD_RIGHT(1.0f, 0.0f, 0.0f);

}  // namespace

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // A forward parallel to up leaves no right axis, and normalizing a zero cross product would
    // give NaN. Another world axis stands in, chosen not to lie close to forward: looking straight
    // up, f.x is 0, so world right is used.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.x) < 0.9f ? WORLD_RIGHT : WORLD_FORWARD, f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

void Stickman::Awake() {
    stickmanAnimator = GetComponent<engine::Animator>();
    _transform = &transform();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _collider = colliderObject ? colliderObject->GetComponent<engine::Collider>() : nullptr;
    gameData = FindObjectOfType<GameData>();
    gameCore = FindObjectOfType<RoundControl>();
    if (isOpponent && perfect) perfect->SetActive(true);

    RegisterAnimationEvent("SetReadyToRun", static_cast<void (Stickman::*)()>(&Stickman::SetReadyToRun));
    RegisterAnimationEvent("OpponentBehaviorCheck", &Stickman::OpponentBehaviorCheck);
    RegisterAnimationEvent("ThrowFrisbee", &Stickman::ThrowFrisbee);
    RegisterAnimationEvent("FrisbeeCatched", &Stickman::FrisbeeCatched);
    RegisterAnimationEvent("StopDiving", &Stickman::StopDiving);
    RegisterAnimationEvent("ThrowFrisbeeVictory", &Stickman::ThrowFrisbeeVictory);
    RegisterAnimationEvent("FootstepLeft", &Stickman::FootstepLeft);
    RegisterAnimationEvent("FootstepRight", &Stickman::FootstepRight);
}

void Stickman::Start() {
    if (!clothing || !gameData) return;
    if (huck::ClothColorManager* colors = gameData->ClothColorManager().Get())
        colors->Dress(*clothing, isOpponent);  // and kept dressed as the record changes
    else
        clothing->UpdateClothing(isOpponent ? gameData->OpponentClothingState() : gameData->UserClothingState());
}

void Stickman::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().CompareTag(GameData::StickmanTag) || !hasFrisbeeAttached) return;
    // After the round has ended the holder keeps the disc: the finish teammate celebrates with it.
    if (!gameData || !gameData->isPlaying) return;
    // A collider can sit on a child object, so the tag and the Stickman are looked up on the rigid
    // body's owner when there is one.
    engine::GameObject* other =
        collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
    if (!other || !other->CompareTag(GameData::OpponentTag)) return;
    if (Stickman* opponent = other->GetComponent<Stickman>()) OpponentTakeFrisbeeAway(*opponent);
}

// Called on the teammate losing the disc, with the opponent who gains it. Switching off this
// figure's own collider keeps further contacts from repeating the takeover, and time returns to
// normal in case slow motion was on.
void Stickman::OpponentTakeFrisbeeAway(Stickman& opponent) {
    if (gameData && gameData->CurrentFrisbee) gameData->CurrentFrisbee->AttachToOpponent(opponent);
    if (_collider) _collider->SetEnabled(false);
    opponent.StopRunning();
    if (gameData && gameData->SlowMotionManager()) gameData->SlowMotionManager()->NormalTime();
}

void Stickman::RotateTowards(const glm::vec3& position) {
    TurnBody(LookRotation(position - BodyPosition(), WORLD_UP));
}

// ---- movement ----

void Stickman::SetReadyToRun() {
    // For a teammate this only raises the flag; the run begins when the catch clip reports
    // FrisbeeCatched. An opponent sets off at once.
    isReadyToRun = true;
    if (isOpponent) StartRunning();
}

void Stickman::SetReadyToRun(engine::Transform* target) {
    if (gameData) defenceRadius = gameData->RandomStickmanDefenceRadius();
    runToTarget = target;
    isReadyToRun = true;
    if (isOpponent) StartRunning();
}

void Stickman::StartRunning() {
    isRunning = true;
    SetPhysical(true);
    Trigger(runKey);
    runCoroutine = StartRoutine(RunCoroutine());
}

void Stickman::OpponentBehaviorCheck() {
    // StartDefence clears isReadyToRun through StopRunning, so a late event alone cannot pull a
    // defending opponent back into the run.
    if (isOpponent && isReadyToRun) StartRunning();
}

void Stickman::StartDefence() {
    StopRunning();
    isRunning = true;
    SetPhysical(true);
    runCoroutine = StartRoutine(DefenceCoroutine());
}

void Stickman::SideStepRight() {
    StopRunning();
    SetPhysical(true);
    runCoroutine = StartRoutine(SideStepCoroutine(true));
}

void Stickman::SideStepLeft() {
    StopRunning();
    SetPhysical(true);
    runCoroutine = StartRoutine(SideStepCoroutine(false));
}

void Stickman::StopMovementRoutine() {
    if (runCoroutine) StopRoutine(runCoroutine);
    isRunning = false;
    isReadyToRun = false;
}

// Besides ending the routine this makes the body kinematic, so callers that need contacts, such as
// StartDefence and DiveAnim, call SetPhysical(true) after it, not before.
void Stickman::StopRunning() {
    StopMovementRoutine();
    SetPhysical(false);
}

// Unlike StopRunning, leaves the body's kinematic setting alone, so a physical figure can still be
// pushed.
void Stickman::StopMoving() { StopMovementRoutine(); }

void Stickman::MoveStickman(const glm::vec3& moveVector, float speed, const glm::vec3& moveStartPoint) {
    // Only the direction of moveVector counts. With (3, 0, 4), speed 5 and a frame of 0.02
    // seconds, the step is (0.06, 0, 0.08). A near-zero vector gives no step instead of a division
    // by zero.
    const float length = glm::length(moveVector);
    const glm::vec3 direction = length > 1e-6f ? moveVector / length : glm::vec3(0.0f);
    PlaceBody(moveStartPoint + direction * speed * Time().deltaTime);
}

void Stickman::SmoothRotateForward() {
    StopRunning();
    runCoroutine = StartRoutine(SmoothRotationTowards(WORLD_FORWARD));
}

engine::Routine Stickman::RunCoroutine() {
    bool running = true;
    for (;;) {
        if (!running) co_return;
        const glm::vec3 p = BodyPosition();
        glm::vec3 direction = WORLD_FORWARD;
        if (runToTarget) {
            const glm::vec3 t = runToTarget->position();
            direction = glm::vec3(t.x - p.x, 0.0f, t.z - p.z);
        }
        const float speed =
            gameData ? (isOpponent ? gameData->OpponentRunSpeed() : gameData->StickmanRunSpeed()) : 0.0f;
        MoveStickman(direction, speed, p);
        if (runToTarget) TurnBody(LookRotation(runToTarget->position() - BodyPosition(), WORLD_UP));
        if (isOpponent && gameData) {
            Stickman* thrower = gameData->CurrentStickman();
            if (thrower && glm::distance(BodyPosition(), thrower->transform().position()) <= defenceRadius) {
                running = false;
                StartDefence();  // stops this routine; it ends at its next wait
            }
        }
        co_await engine::NextFrame();
    }
}

// Circles the target by turning the offset from it about the vertical axis: 90 degrees a second
// over a 0.02 second frame is 1.8 degrees. The offset is read afresh each frame, so a push from a
// contact changes the radius.
engine::Routine Stickman::DefenceCoroutine() {
    bool movingRight = scene().random().Value() > 0.5f;
    TriggerSideStep(movingRight);
    for (;;) {
        if (!runToTarget) {
            co_await engine::NextFrame();
            continue;
        }
        const glm::vec3 t = runToTarget->position();
        const float degrees = (movingRight ? 1.0f : -1.0f) *
                              (gameData ? gameData->OpponentDefenceSpeed() : 0.0f) * Time().deltaTime;
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), WORLD_UP);
        const glm::vec3 p0 = BodyPosition();
        PlaceBody(t + turn * (p0 - t));
        TurnBody(LookRotation(t - BodyPosition(), WORLD_UP));

        const glm::vec3 p = BodyPosition();
        // Keeps the sweep to the target's +z side. With the target at the origin and radius 2,
        // moving right goes from (0, 0, 2) to (2, 0, 0), and the first step with z below 0
        // reverses it toward (-2, 0, 0). The x test stops a second flip right after the turn, when
        // z may still be below 0.
        if ((movingRight && p.x > t.x && p.z < t.z) || (!movingRight && p.x < t.x && p.z < t.z)) {
            movingRight = !movingRight;
            TriggerSideStep(movingRight);
            co_await engine::Seconds(gameData ? gameData->OpponentSideStepPause() : 0.0f);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Stickman::SideStepCoroutine(bool startFromRight) {
    const glm::vec3 start = BodyPosition();
    bool movingRight = startFromRight;
    TriggerSideStep(movingRight);
    for (;;) {
        const float speed = gameData ? gameData->OpponentSideStepSpeed() : 0.0f;
        MoveStickman(movingRight ? WORLD_RIGHT : -WORLD_RIGHT, speed, BodyPosition());
        const glm::vec3 p = BodyPosition();
        const float turnDistance = gameData ? gameData->OpponentSideStepDistanceToTurn() : 0.0f;
        // Distance alone would flip the direction again just after a turn, so the side is tested
        // too. With a turn distance of 3 the figure goes to 3 right of start, back across it and
        // on to 3 left.
        const bool far = glm::distance(start, p) >= turnDistance;
        if ((movingRight && p.x > start.x && far) || (!movingRight && p.x < start.x && far)) {
            movingRight = !movingRight;
            TriggerSideStep(movingRight);
            co_await engine::Seconds(gameData ? gameData->OpponentSideStepPause() : 0.0f);
        }
        co_await engine::NextFrame();
    }
}

// Does not finish by itself; it runs until StopMovementRoutine ends it. Each frame closes about 8
// percent of the remaining angle, so 10 degrees becomes about 9.2, then about 8.5. The share does
// not scale with game time.
engine::Routine Stickman::SmoothRotationTowards(glm::vec3 direction) {
    for (;;) {
        const glm::quat from = BodyRotation();
        glm::quat to = LookRotation(direction, WORLD_UP);
        if (glm::dot(from, to) < 0.0f) to = -to;  // blend along the shorter way
        TurnBody(glm::normalize(from * (1.0f - SMOOTH_TURN_FRACTION) + to * SMOOTH_TURN_FRACTION));
        co_await engine::NextFrame();
    }
}

// ---- throwing and catching ----

void Stickman::AimAnim() {
    if (!isRunning && !isReadyToRun) Trigger(aimKey);
}

void Stickman::StoreThrow(std::int32_t count, const std::vector<glm::vec3>& points) {
    // Lowered at once, not when the disc leaves the hand, so an opponent touching the thrower
    // during the clip no longer takes the disc.
    hasFrisbeeAttached = false;
    vertexCount = count;
    movePoints = points;
    StopRunning();
}

void Stickman::StartThrowFrisbee(std::int32_t count, const std::vector<glm::vec3>& points) {
    StoreThrow(count, points);
    ThrowAnim();
}

void Stickman::StartThrowFrisbeeSlow(std::int32_t count, const std::vector<glm::vec3>& points) {
    StoreThrow(count, points);
    ThrowAnimSlow();
}

void Stickman::FaceAimPointAndTrigger(const std::string& key) {
    LineManager* line = gameData ? gameData->LineManager().Get() : nullptr;
    if (line) RotateTowards(line->MiddlePointPosition());
    Trigger(gameData && gameData->IsFeverThrowReady() ? hammerThrowKey : key);
    if (line) RotateTowards(line->MiddlePointPosition());
}

void Stickman::ThrowAnim() { FaceAimPointAndTrigger(throwKey); }
void Stickman::ThrowAnimSlow() { FaceAimPointAndTrigger(throwKeySlow); }

void Stickman::ThrowFrisbee() {
    if (gameData && gameData->CurrentFrisbee) gameData->CurrentFrisbee->MoveFrisbee(vertexCount, movePoints);
    if (gameCore) gameCore->FrisbeeThrowed();
    HapticManager::HapticMedium();
}

void Stickman::CatchAnim() {
    StopRunning();
    SetPhysical(false);
    if (perfect) perfect->SetActive(false);
    // A dive under way keeps its clip: the figure has stopped and the perfect object is hidden,
    // but no catch trigger is sent.
    if (isDiving) return;
    if (stickmanAnimator) {
        // Off and on returns the controller to its entry state, so the catch starts cleanly.
        stickmanAnimator->SetEnabled(false);
        stickmanAnimator->SetEnabled(true);
    }
    Trigger(catchKey);
}

void Stickman::FrisbeeCatched() {
    // CatchAnim lowered isReadyToRun through StopRunning, so a run starts here only if
    // SetReadyToRun was called since.
    if (isReadyToRun) StartRunning();
    CheckVictory();
}

void Stickman::IdleAnim() {
    SetPhysical(false);
    if (!isDiving) Trigger(idleKey);
}

void Stickman::DiveAnim() {
    if (!gameData || !gameData->isPlaying || isDiving) return;
    StopRunning();
    SetPhysical(true);
    // Stays up until the clip's StopDiving event; meanwhile DiveAnim, CatchAnim, IdleAnim, Lose
    // and CheckVictory send no trigger.
    isDiving = true;
    // Without a disc the comparison uses x = 0, so a figure at negative x dives right and others
    // dive left.
    const float discX = gameData->CurrentFrisbee ? gameData->CurrentFrisbee->transform().position().x : 0.0f;
    Trigger(discX > BodyPosition().x ? dive_r : dive_l);
}

void Stickman::StopDiving() { isDiving = false; }

// ---- end of play ----

void Stickman::Victory() {
    // Remembered so that, if play is still on or a dive is under way, a later CheckVictory from
    // FrisbeeCatched can still start the celebration.
    isCelebrating = true;
    CheckVictory();
}

void Stickman::CheckVictory() {
    if (!gameData || gameData->isPlaying) return;
    if (hasFrisbeeAttached && !isDiving && !isOpponent) StartThrowFrisbeeVictory();
    if (isCelebrating && !isDiving) VictoryAnim();
}

void Stickman::VictoryAnim() {
    StopRunning();
    Trigger(RandomKey(victoryKeys));
}

void Stickman::Lose() {
    if (isCelebrating || isDiving) return;
    StopRunning();
    Trigger(RandomKey(sadKeys));
}

void Stickman::StartThrowFrisbeeVictory() { Trigger(victoryThrowKey); }

void Stickman::ThrowFrisbeeVictory() {
    hasFrisbeeAttached = false;
    if (gameData && gameData->CurrentFrisbee) gameData->CurrentFrisbee->ThrowVictory();
}

// ---- helpers ----

const std::string& Stickman::RandomKey(const std::vector<std::string>& keys) const {
    // Static so the returned reference stays valid; Trigger skips an empty key, so an empty list
    // means no animation.
    static const std::string NONE;
    if (keys.empty()) return NONE;
    return keys[static_cast<std::size_t>(scene().random().Range(0, static_cast<int>(keys.size())))];
}

void Stickman::Trigger(const std::string& key) {
    if (stickmanAnimator && !key.empty()) stickmanAnimator->SetTrigger(key);
}

void Stickman::TriggerSideStep(bool right) { Trigger(right ? sideStepRight : sideStepLeft); }

glm::vec3 Stickman::BodyPosition() const {
    return _rigidbody ? _rigidbody->position() : transform().position();
}

glm::quat Stickman::BodyRotation() const {
    return _rigidbody ? _rigidbody->rotation() : transform().rotation();
}

void Stickman::SetPhysical(bool physical) {
    if (_rigidbody) _rigidbody->isKinematic = !physical;
}

// The movement routines place the figure every frame; frames and physics steps do not pair up one to
// one, so the figure is put where it goes at once (and read back from there next frame) rather than
// queued for the next step. The body keeps no speed of its own: contacts only push it apart.
void Stickman::PlaceBody(const glm::vec3& position) {
    transform().SetPosition(position);
    if (_rigidbody) {
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Stickman::TurnBody(const glm::quat& rotation) { transform().SetRotation(rotation); }

}  // namespace huck

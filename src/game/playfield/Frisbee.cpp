/*
 * Carries the disc through being held, flying, and falling or being tossed under gravity.
 * MoveFrisbee starts two routines: one moves the body along the aim points in physics steps, the
 * other spins the visible body and levels the disc every frame. AttachToStickman ends both and
 * clears isThrowed, which otherwise refuses the next throw. A flight that runs to its end reports
 * to the round controller, while a contact with an opponent or obstacle stops it through
 * SayGameOver. Fever strength is shown by scaling particle rates recorded in Awake, so Awake has
 * to run first.
 */
#include "game/playfield/Frisbee.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RoundControl.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/ThrowPace.hpp"
#include "game/settings/HapticManager.hpp"

namespace huck {

namespace {

constexpr float FULL_SPEED_FROM = 0.5f;   // throw-length factor from which the disc flies at full speed
constexpr float BLENDED_SPEED_FROM = 0.3f;
constexpr float WIDE_TOLERANCE = 10.0f;   // arrival tolerance at factor 0, times the base one
constexpr float GAIN_FEVER_FLOOR = 0.2f;  // strength of the risk-zone flash with an empty gauge
constexpr float FEVER_DUE_STRENGTH = 0.6f;
// If a step of 0.25 was asked for, the disc counts as held up when it moved less than 0.025.
constexpr float BLOCKED_SHARE = 0.1f;     // a move that got less than this share of its way was held up

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// An Euler angle read back in [0, 360) as the signed angle of the same turn, so the tilt decays
// the short way round.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// A null object simply has no tag, so contact code can test both of its objects without checking
// them first.
bool Tagged(const engine::GameObject* object, const char* tag) { return object && object->CompareTag(tag); }

}  // namespace

// The curve is stepped, not smooth: 0.2 gives 0.2, 0.3 gives 0.58, 0.4 gives 0.64, and anything
// from 0.5 up gives 1.
float Frisbee::SpeedFactor(float c) {
    if (c >= FULL_SPEED_FROM) return 1.0f;
    if (c >= BLENDED_SPEED_FROM) return 0.4f + 0.6f * c;
    return c;
}

// Short throws accept a point from further away. With an infelicity of 0.1 the tolerance is 1.0 at
// factor 0, 0.55 at 0.5 and 0.1 from factor 1 on.
float Frisbee::ArrivalTolerance(float c, float infelicity) {
    return glm::mix(WIDE_TOLERANCE * infelicity, infelicity, Clamp01(c));
}

float Frisbee::VictoryThrowPowerRandom() const {
    return scene().random().Range(victoryThrowPowerMin, victoryThrowPowerMax);
}

// References that are already set are kept; only unset ones are searched for in the scene.
void Frisbee::Awake() {
    _transform = &transform();
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (colliderObject) _collider = colliderObject->GetComponent<engine::Collider>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<RoundControl>();
    if (!gameCamera) gameCamera = FindObjectOfType<ThrowPace>();
    InitFever();
    InitFeverGain();
}

// ---- Hands ----

void Frisbee::AttachToStickman(Stickman& stickman) {
    UpdateFeverProgressive();
    HapticManager::HapticMedium();
    // The spin routine loops forever, so without this it would go on tilting the disc in the hand.
    StopRotation();
    isThrowed = false;
    ClearTrails();
    if (trails) trails->SetActive(false);
    SetPhysical(false);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    StopMoving();
    // A figure without a hand holds the disc at its own placement.
    engine::Transform* hand = stickman.AttachPosition() ? stickman.AttachPosition() : &stickman.transform();
    transform().SetParent(hand, true);
    stickman.hasFrisbeeAttached = true;
    // Clearing the local placement after parenting puts the disc exactly on the hand, wherever it
    // was caught.
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalPosition(glm::vec3(0.0f));
    SetColliderEnabled(false);
}

// SayGameOver has to come before AttachToStickman: it makes the disc physical with gravity on, and
// attaching then makes it kinematic again. In the reverse order the disc would be left simulated
// while in the opponent's hand.
void Frisbee::AttachToOpponent(Stickman& opponentStickman) {
    HapticManager::HapticHeavy();
    opponentStickman.CatchAnim();
    SayGameOver();
    AttachToStickman(opponentStickman);
}

// ---- Flight ----

void Frisbee::MoveFrisbee(std::int32_t vertexCount, std::vector<glm::vec3> pointList) {
    UpdateFeverProgressive();
    // The flag stays set after the flight ends, until AttachToStickman clears it, so a disc that
    // was dropped cannot be thrown either. The fever trail above is refreshed even when the throw
    // is refused.
    if (isThrowed) return;
    isThrowed = true;
    // Clearing before switching on keeps streaks of the previous flight from showing.
    ClearTrails();
    if (trails) trails->SetActive(true);
    SetPhysical(true);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    transform().SetParent(nullptr, true);
    GameData& d = *gameData;
    // A normal throw starts level, but after a fever throw the disc keeps its current rotation and
    // RotateOnFly levels it out.
    if (!d.IsLastThrowWasFeverThrow) transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StopMoving();
    SetColliderEnabled(true);
    const bool fever = d.IsFeverThrowReady();
    if (fever) SetColliderEnabled(false);  // a fever throw touches nothing
    // Has to follow StopMoving, which switches interpolation off.
    if (_rigidbody) _rigidbody->interpolation = true;
    moveFrisbeeCoroutine = StartRoutine(MoveFrisbeeCoroutine(vertexCount, std::move(pointList)));
    StartRotation();
    if (fever && trails) trails->SetActive(false);
}

// The list is taken by value so that it lives in the coroutine across its suspensions. With no
// points or no rigidbody the routine ends at once and reports no arrival.
engine::Routine Frisbee::MoveFrisbeeCoroutine(std::int32_t /*vertexCount*/, std::vector<glm::vec3> pointList) {
    if (pointList.empty() || !_rigidbody) co_return;
    float t = 0.0f;
    engine::Rigidbody& rb = *_rigidbody;
    const glm::vec3 releasePoint = rb.position();
    // Read once at the release, so the speed factor and tolerance stay the same for the whole
    // flight. Without a ThrowPace the throw counts as full length.
    const float c = gameCamera ? gameCamera->SpeedModifierCoeff() : 1.0f;
    GameData& d = *gameData;
    const float tolerance = ArrivalTolerance(c, d.FrisbeeMovementInfelicity);
    const float k = SpeedFactor(c);
    bool finalJumped = false;
    float asked = 0.0f;  // length of the last physics move asked for
    glm::vec3 from(0.0f);
    glm::vec3 direction(0.0f);

    const std::size_t n = pointList.size();
    // A list of one point skips this loop and goes straight to the final glide.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        glm::vec3 q = pointList[i + 1];
        // The test comes last, so each point costs at least one physics step, even if the disc is
        // already within tolerance of it.
        do {
            Stickman* receiver = d.NextStickman();
            if (finalJumped && receiver && receiver->AttachPosition()) {
                // Near the receiver the disc bends toward his hand: the closer, the more.
                const glm::vec3 hand = receiver->AttachPosition()->position();
                // Despite its name the value grows with distance: 1 keeps the path's x and 0 takes
                // the hand's x. With the hand at x 1, the point at x 3 and half the reference
                // distance left, the disc aims for x 2. Height and z stay on the path.
                const float closeness =
                    Clamp01(glm::distance(rb.position(), hand) / d.StickmanFinalJumpMinXDistance());
                q.x = glm::mix(hand.x, pointList[i + 1].x, closeness);
            }
            const glm::vec3 position = rb.position();
            const glm::vec3 toTarget = q - position;
            const float length = glm::length(toTarget);
            direction = length > 0.0f ? toTarget / length : glm::vec3(0.0f);
            // A speed of 20, a factor of 0.64 and a step of 0.02 seconds give 0.256 units. The
            // step is not shortened near the point, so arrival rests on the tolerance.
            asked = d.FrisbeeSpeed() * k * Time().fixedDeltaTime;
            from = position;
            // The flight is all physics moves: a push from brushing a teammate's body must not drift it.
            if (rb.velocity() != glm::vec3(0.0f)) rb.SetVelocity(glm::vec3(0.0f));
            rb.MovePosition(position + direction * asked);
            movementVector = rb.position() - releasePoint;
            // Decided once per flight, on the last throw only. Coming within range sets
            // finalJumped whether or not the receiver dives, and that also turns on the bend
            // toward his hand above.
            if (!finalJumped && receiver && d.IsFinishThrow() &&
                glm::distance(rb.position(), receiver->transform().position()) <= d.StickmanFinalJumpDistance()) {
                const float gap = std::abs(std::abs(rb.position().x) - std::abs(receiver->transform().position().x));
                if (gap > d.StickmanFinalJumpMinXDistance()) receiver->DiveAnim();
                finalJumped = true;
            }
            co_await engine::NextPhysicsStep();
            // A physics move stops at the first solid on its way. Opponents and obstacles end the
            // flight through the contact calls of that step, so what still holds the disc up here is
            // a teammate's body (the thrower's at the release, the receiver's chest short of the
            // points at his head): the disc goes through, placed where the move was meant to end.
            if (asked > 0.0f && glm::distance(rb.position(), from) < BLOCKED_SHARE * asked)
                _transform->SetPosition(from + direction * asked);
        } while (glm::distance(rb.position(), q) > tolerance);
    }

    const glm::vec3 last = pointList.back();
    // Each step blends from the current position, so the glide speeds up. With 0.02 second steps
    // the shares are 0.4, 0.8 and 1, leaving 60%, 12% and then nothing of the distance. The loop
    // ends only after a share of 1, so the disc lands exactly on the last point.
    do {
        t += Time().fixedDeltaTime;
        const glm::vec3 position = rb.position();
        _transform->SetPosition(glm::mix(position, last, Clamp01(t / SETTLE_SECONDS)));
        movementVector = _transform->position() - releasePoint;
        co_await engine::NextPhysicsStep();
    } while (t < SETTLE_SECONDS);
    // A flight ended by StopMoving never gets here, so a lost round does not also count as an
    // arrival.
    gameCore->FrisbeeArrived();
}

// Can be called when no flight is running; it then only resets the handle and interpolation.
void Frisbee::StopMoving() {
    if (IsRunning(moveFrisbeeCoroutine)) StopRoutine(moveFrisbeeCoroutine);
    moveFrisbeeCoroutine = {};
    if (_rigidbody) _rigidbody->interpolation = false;
}

// ---- Spin ----

void Frisbee::StartRotation() {
    // Ending the old spin first keeps two routines from turning the disc together.
    StopRotation();
    rotationCoroutine = StartRoutine(RotateOnFly());
}

void Frisbee::StopRotation() {
    if (IsRunning(rotationCoroutine)) StopRoutine(rotationCoroutine);
    rotationCoroutine = {};
}

engine::Routine Frisbee::RotateOnFly() {
    const glm::vec3 euler = transform().localEulerAngles();
    // An angle of 350 becomes -10, so it decays up to 0 instead of down through 180.
    glm::vec3 tilt(Signed(euler.x), Signed(euler.y), Signed(euler.z));
    // The spin direction is drawn once and holds until the routine is started again.
    const glm::vec3 spin = rotateVector * gameData->RandomSign();
    for (;;) {
        if (body) body->transform().Rotate(spin * rotationSpeed * Time().deltaTime);
        // The decay counts frames, not time: a tilt of 30 goes to 29.7, then 29.403.
        tilt += (glm::vec3(0.0f) - tilt) * TILT_DECAY_PER_FRAME;
        // Through the body while it is simulated: setting its placement directly would count as a
        // teleport and undo the flight's physics moves since the last step.
        if (_rigidbody && !_rigidbody->isKinematic && !transform().parent())
            _rigidbody->MoveRotation(engine::Transform::FromEuler(tilt));
        else
            transform().SetLocalEulerAngles(tilt);
        co_await engine::NextFrame();
    }
}

// ---- Trails ----

void Frisbee::ClearTrails() {
    if (!trails) return;
    for (engine::TrailRenderer* trail : trails->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->Clear();
}

// ---- End of a round ----

void Frisbee::SayGameOver() {
    gameCore->GameOver();
    StopMoving();
    SetPhysical(true);
    if (_rigidbody) _rigidbody->useGravity = true;
}

void Frisbee::PushOnCollision() {
    // The push grows with the distance flown: 8 units from the release at power 1 add a speed of 8
    // in that direction.
    if (_rigidbody) _rigidbody->SetVelocity(_rigidbody->velocity() + movementVector * pushOnCollisionPower);
    StopRotation();
}

void Frisbee::ThrowVictory() {
    SetPhysical(true);
    if (_rigidbody) _rigidbody->useGravity = true;
    transform().SetParent(nullptr, true);
    // Normalizing leaves the speed to the random power alone. The length of upwardsVector sets how
    // steep the toss is: with (0, 7, 0), a random (1, 0, 0) gives about (0.14, 0.99, 0).
    const glm::vec3 direction = glm::normalize(upwardsVector + gameData->RandomVector());
    if (_rigidbody) _rigidbody->SetVelocity(direction * VictoryThrowPowerRandom());
    SetColliderEnabled(true);
}

// ---- Contacts ----

void Frisbee::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameData || !gameData->isPlaying) return;
    engine::GameObject* other = collision.gameObject;
    engine::GameObject* otherColliderObject = collision.collider ? &collision.collider->gameObject() : nullptr;
    // The tag may sit on the object that was hit or on the one holding its collider, so both are
    // tested. The figure is then searched for from the tagged one upward.
    if (Tagged(other, GameData::OpponentTag) || Tagged(otherColliderObject, GameData::OpponentTag)) {
        engine::GameObject* tagged = Tagged(other, GameData::OpponentTag) ? other : otherColliderObject;
        if (Stickman* opponent = tagged->GetComponentInParent<Stickman>()) AttachToOpponent(*opponent);
    }
    if (Tagged(other, GameData::ObstacleTag) || Tagged(otherColliderObject, GameData::ObstacleTag)) {
        // The flight has to stop before the push, because its routine resets any velocity to zero
        // at each step.
        SayGameOver();
        PushOnCollision();
    }
}

void Frisbee::OnTriggerEnter(engine::Collider& other) {
    if (!gameData || !gameData->isPlaying) return;
    if (!other.gameObject().CompareTag(GameData::PerfectTag)) return;
    if (Stickman* owner = other.gameObject().GetComponentInParent<Stickman>()) owner->DiveAnim();
    // Maps the gauge to 0.2 to 1: empty gives 0.2, half gives 0.6 and full gives 1.
    UpdateGainFever(GAIN_FEVER_FLOOR + (1.0f - GAIN_FEVER_FLOOR) * Clamp01(gameData->FeverProgression));
}

void Frisbee::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(GameData::PerfectTag)) return;
    if (gameData->perfectWordPrefab)
        scene().Instantiate(gameData->perfectWordPrefab, other.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    HapticManager::HapticTap();
    // The risky pass is reported on leaving the zone; entering only triggers the dive and the
    // flash. The fever trail is refreshed afterwards so that it reflects the state this call
    // leaves.
    gameCore->RiskyMoment();
    UpdateFeverProgressive();
}

// ---- Fever ----

void Frisbee::CollectEmissions(engine::GameObject* group, std::vector<engine::Ref<engine::ParticleSystem>>& emissions,
                               std::vector<float>& overDistance, std::vector<float>& overTime) {
    // Adds one entry to each of the three lists per particle system, so the same index belongs
    // together in all of them. It has to run once, before any scaling: a second run would add
    // duplicates with already scaled rates.
    if (!group) return;
    for (engine::ParticleSystem* ps : group->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        emissions.emplace_back(ps);
        overDistance.push_back(ps->rateOverDistance);
        overTime.push_back(ps->rateOverTime);
    }
}

void Frisbee::ScaleEmissions(const std::vector<engine::Ref<engine::ParticleSystem>>& emissions,
                             const std::vector<float>& overDistance, const std::vector<float>& overTime,
                             float progress) {
    // Scales the recorded rates, not the current ones, so repeated calls do not compound: a rate
    // of 20 becomes 12 at 0.6 and is back at 20 at 1.
    const float strength = Clamp01(progress);
    for (std::size_t i = 0; i < emissions.size(); ++i) {
        if (!emissions[i]) continue;
        emissions[i]->rateOverDistance = overDistance[i] * strength;
        emissions[i]->rateOverTime = overTime[i] * strength;
    }
}

void Frisbee::InitFever() {
    CollectEmissions(feverTrail.Get(), feverEmissions, feverEmissionRatesOverDistance, feverEmissionRatesOverTime);
    // Sets the rates to zero before the group is switched on, so it shows no fever yet.
    UpdateFever(0.0f);
    if (feverTrail) feverTrail->SetActive(true);
}

void Frisbee::InitFeverGain() {
    CollectEmissions(feverGainTrail.Get(), feverGainEmissions, feverGainEmissionRatesOverDistance,
                     feverGainEmissionRatesOverTime);
    UpdateGainFever(0.0f);
}

void Frisbee::UpdateFever(float progress) {
    ScaleEmissions(feverEmissions, feverEmissionRatesOverDistance, feverEmissionRatesOverTime, progress);
}

void Frisbee::UpdateGainFever(float progress) {
    ScaleEmissions(feverGainEmissions, feverGainEmissionRatesOverDistance, feverGainEmissionRatesOverTime, progress);
    if (!feverGainTrail) return;
    // Every call plays the systems, even at strength 0, where their scaled rates are zero.
    for (engine::ParticleSystem* ps : feverGainTrail->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

void Frisbee::UpdateFeverProgressive() {
    GameData& d = *gameData;
    // The last throw having been a fever throw takes precedence and shows the real gauge, while a
    // fever throw that is merely due shows a fixed 0.6. In neither case the trail keeps its
    // previous strength.
    if (d.IsLastThrowWasFeverThrow)
        UpdateFever(d.FeverProgression);
    else if (d.IsFeverThrowReady())
        UpdateFever(FEVER_DUE_STRENGTH);
}

// ---- Helpers ----

void Frisbee::SetColliderEnabled(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void Frisbee::SetPhysical(bool physical) {
    if (_rigidbody) _rigidbody->isKinematic = !physical;
}

}  // namespace huck

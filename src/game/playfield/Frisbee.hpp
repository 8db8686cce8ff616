#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace huck {

class GameData;
class RoundControl;
class ThrowPace;
class Stickman;

// The disc. It hangs in a figure's hand until a throw releases it, then flies along the aim
// points one physics step at a time at a fixed speed and reports its arrival; on the way it can be
// intercepted by an opponent, hit an obstacle, or pass through an opponent's risk zone (the risky
// pass that fills the fever gauge). Two particle groups show the fever state.
//
// Held: child of a hand, kinematic, collider off, trails off. Flying: unparented, physical with
// gravity off, interpolated, collider on except on fever throws. Dropped after a lost round:
// gravity on.
class Frisbee final : public engine::Component {
public:
    static constexpr float SETTLE_SECONDS = 0.05f;     // game time of the final glide onto the last point
    static constexpr float TILT_DECAY_PER_FRAME = 0.01f;  // share of the tilt removed each frame in flight

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::GameObject> trails;
    engine::Ref<engine::GameObject> feverTrail;
    engine::Ref<engine::GameObject> feverGainTrail;
    glm::vec3 movementVector{0.0f};  // displacement from the release point in this flight
    float pushOnCollisionPower = 1.0f;
    bool isThrowed = false;
    glm::vec3 rotateVector{0.0f, 0.0f, 0.0f};  // Euler degrees per second, before rotationSpeed
    float rotationSpeed = 20.0f;
    float victoryThrowPowerMin = 4.0f;
    float victoryThrowPowerMax = 10.0f;
    glm::vec3 upwardsVector{0.0f, 7.0f, 0.0f};
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<GameData> gameData;
    engine::Ref<RoundControl> gameCore;  // the round controller
    engine::Ref<ThrowPace> gameCamera;   // the camera's throw-length factor
    engine::RoutineHandle moveFrisbeeCoroutine;
    engine::RoutineHandle rotationCoroutine;
    std::vector<float> feverEmissionRatesOverDistance;
    std::vector<float> feverEmissionRatesOverTime;
    std::vector<engine::Ref<engine::ParticleSystem>> feverEmissions;
    std::vector<float> feverGainEmissionRatesOverDistance;
    std::vector<float> feverGainEmissionRatesOverTime;
    std::vector<engine::Ref<engine::ParticleSystem>> feverGainEmissions;

    float VictoryThrowPowerRandom() const;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void AttachToStickman(Stickman& stickman);
    void AttachToOpponent(Stickman& opponentStickman);
    // Starts a flight along `pointList` (the first point, the line's start, is skipped). Ignored
    // while a flight runs. `vertexCount` is not used by the flight.
    void MoveFrisbee(std::int32_t vertexCount, std::vector<glm::vec3> pointList);
    void StopMoving();
    void StartRotation();
    void StopRotation();
    void ClearTrails();
    void SayGameOver();
    void PushOnCollision();
    void ThrowVictory();
    void InitFever();
    void InitFeverGain();
    void UpdateFever(float progress);
    void UpdateGainFever(float progress);
    void UpdateFeverProgressive();

    // The flight's speed factor and arrival tolerance for a throw-length factor c.
    static float SpeedFactor(float c);
    static float ArrivalTolerance(float c, float infelicity);

private:
    engine::Routine MoveFrisbeeCoroutine(std::int32_t vertexCount, std::vector<glm::vec3> pointList);
    engine::Routine RotateOnFly();
    void SetColliderEnabled(bool on);
    void SetPhysical(bool physical);
    static void CollectEmissions(engine::GameObject* group, std::vector<engine::Ref<engine::ParticleSystem>>& emissions,
                                 std::vector<float>& overDistance, std::vector<float>& overTime);
    static void ScaleEmissions(const std::vector<engine::Ref<engine::ParticleSystem>>& emissions,
                               const std::vector<float>& overDistance, const std::vector<float>& overTime,
                               float progress);
};

}  // namespace huck

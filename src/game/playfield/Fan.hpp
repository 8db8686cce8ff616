#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Template.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Rigidbody;
}

namespace huck {

// One spectator on its own rigid body, dressed with a random body; bounces when the level is passed.
class Fan final : public engine::Component {
public:
    std::vector<float> jumpPower{5.0f, 10.0f, 7.0f, 3.0f, 12.0f};  // upward launch speeds
    std::vector<float> jumpDelay{0.0f, 0.5f, 1.0f, 0.25f, 2.0f};   // real seconds, paired with jumpPower
    std::vector<engine::Template> miniHumans;                      // spectator bodies
    glm::vec3 miniHumanStartRot{0.0f, 90.0f, 0.0f};                // Euler degrees
    engine::Ref<engine::GameObject> humanBody;
    int humanBodyIndex = -1;  // which of miniHumans humanBody is
    std::int32_t choosedIndex = 0;
    glm::vec3 startPosition{0.0f};
    engine::RoutineHandle jumpCoroutine;
    engine::Ref<engine::Rigidbody> _rigidbody;

    void Awake() override;

    // Draws a body from miniHumans and wears it (the one worn already stays if drawn again).
    void SpawnHumanBody();
    // Back at its seat at rest, not jumping, in a body drawn afresh: as it was when it woke.
    void Reseat();
    void StartJumping();
    void Jump();

private:
    engine::Routine JumpCoroutine();
};

}  // namespace huck

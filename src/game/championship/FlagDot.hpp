#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// One point of a score flag: the empty dot, always shown, and the filled dot over it, which pops in
// (grows past its size and settles) when the point is scored.
class FlagDot final : public engine::Component {
public:
    engine::Ref<engine::GameObject> passiveDot;
    engine::Ref<engine::GameObject> activeDot;
    float animTimer = 0.5f;  // seconds, game time: the grow and the settle take half each
    float scaleModifierAnim = 1.1f;
    glm::vec3 startScale{1.0f};  // the filled dot's own scale, taken at creation

    void Awake() override;

    void SetStateEnabled(bool enabled);
    void EnableAnimated();

    bool isFilled() const { return activeDot && activeDot->activeSelf(); }

private:
    engine::Routine ActvateDotCoroutine();
    engine::RoutineHandle activateDotCoroutine;
};

}  // namespace huck

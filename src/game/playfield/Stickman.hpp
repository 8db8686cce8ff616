#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"

namespace huck {

// A stick figure of either team; its placement is where it catches and throws the disc.
class Stickman : public engine::Component {
public:
    bool isCelebrating = false;  // celebrates once play has ended

    // The figure's moves and animations; the playfield work fills them.
    void AimAnim() {}
    void StartThrowFrisbee(int /*vertexCount*/, std::vector<glm::vec3> /*points*/) {}
    void StartThrowFrisbeeSlow(int /*vertexCount*/, std::vector<glm::vec3> /*points*/) {}
    void CatchAnim() {}
    void SmoothRotateForward() {}
    void Loose() {}
};

}  // namespace huck

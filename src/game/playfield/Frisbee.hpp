#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"

namespace huck {

class Stickman;

// The disc of a round; its placement is where the disc is now.
class Frisbee : public engine::Component {
public:
    // Hand, flight and fever trail; the disc flight work fills them.
    void AttachToStickman(Stickman& /*stickman*/) {}
    void AttachToOpponent(Stickman& /*opponentStickman*/) {}
    void MoveFrisbee(std::int32_t /*vertexCount*/, std::vector<glm::vec3> /*pointList*/) {}
    void ThrowVictory() {}
    void UpdateFeverProgressive() {}
    void UpdateFever(float /*progress*/) {}
};

}  // namespace huck

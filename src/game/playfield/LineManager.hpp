#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"

namespace huck {

// Builds and shows the curved aim line.
class LineManager : public engine::Component {
public:
    int vertexCount = 29;              // points of the aim curve
    std::vector<glm::vec3> pointList;  // the curve's points, thrower to receiver

    // The aim line work fills these.
    void StartAiming() {}
    void StopAiming() {}
    void UpdateLineHammer() {}
};

}  // namespace huck

#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace huck {

// Builds and shows the curved aim line.
class LineManager : public engine::Component {
public:
    engine::Ref<engine::Transform> middlePoint;  // the aim point's marker
    int vertexCount = 29;              // points of the aim curve
    std::vector<glm::vec3> pointList;  // the curve's points, thrower to receiver

    // The aim point; the thrower turns to it and the camera frames it.
    glm::vec3 MiddlePointPosition() const { return middlePoint ? middlePoint->position() : glm::vec3(0.0f); }

    // The aim line work fills these.
    void StartAiming() {}
    void StopAiming() {}
    void UpdateLineHammer() {}
};

}  // namespace huck

#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace huck {

class GameData;

// Draws the curved aim line from the thrower to the receiver while the player drags, and keeps the
// points the disc then flies along. The curve is a cubic Bezier curve of vertexCount points, bent by
// GameData.lineXModifier; a fever throw uses a high symmetric arc between the two hands instead.
//
// The three markers hang under a parent placed at the world origin without rotation or scale, so
// their local coordinates are world coordinates.
class LineManager final : public engine::Component {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> middlePoint;
    engine::Ref<engine::Transform> finishPoint;
    float yOffset = 2.0f;  // world units above the figures or hands
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::shared_ptr<engine::Material> lineMaterial;
    float materialOffsetSpeed = 0.2f;  // texture offset per update
    std::int32_t vertexCount = 29;
    std::vector<glm::vec3> pointList;
    engine::RoutineHandle aimingCoroutine;
    engine::Ref<GameData> gameData;

    // The aim point; the thrower turns to it and the camera frames it.
    glm::vec3 MiddlePointPosition() const;
    std::int32_t VertexCount() const { return vertexCount; }
    // The list itself: StopAiming clears it, so keep a copy.
    std::vector<glm::vec3>& PointList() { return pointList; }

    void Awake() override;

    void StartAiming();
    void StopAiming();
    void ClearLineRenderer();
    void UpdateLine();
    void UpdateLineHammer();
    void ResetPointPositions(const engine::Transform& start, const engine::Transform& finish);
    void MoveMaterial();
    void MaterialReset();

private:
    engine::Routine AimingCoroutine();
    // Turns the start and finish markers toward each other; returns the start marker's right hand.
    glm::vec3 FaceMarkers();
    bool HasMarkers() const;
    void ShowPoints();
};

}  // namespace huck

/*
 * Draws the curve that shows where a throw will go. For an ordinary throw a coroutine redraws it
 * each frame between StartAiming and StopAiming; the hammer curve is drawn once per call of
 * UpdateLineHammer. Both take the same path: the figures' positions move the start and finish
 * markers, an AimCurve is made from the markers and sampled into pointList, and the line renderer
 * receives the points. They share the markers and the list, so whichever ran last decides what is
 * seen. GameData must have been found before either is used.
 */
#include "game/playfield/LineManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/AimCurve.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

void LineManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!HasMarkers()) engine::Log::Warning("aim", "the aim line has no start, middle or finish marker: nothing is drawn");
}

glm::vec3 LineManager::MiddlePointPosition() const {
    return middlePoint ? middlePoint->position() : glm::vec3(0.0f);
}

// Stopping first means a repeated call replaces the running routine instead of leaving two that
// both scroll the texture.
void LineManager::StartAiming() {
    MaterialReset();
    StopAiming();
    GameData& d = *gameData;
    Stickman* thrower = d.CurrentStickman();
    Stickman* receiver = d.NextStickman();
    if (thrower && receiver) ResetPointPositions(thrower->transform(), receiver->transform());
    aimingCoroutine = StartRoutine(AimingCoroutine());
}

// Has no end of its own and runs until StopAiming. Each pass reads lineXModifier again, so the
// line follows the player's aim.
engine::Routine LineManager::AimingCoroutine() {
    for (;;) {
        UpdateLine();
        co_await engine::NextFrame();
    }
}

// Can be called when nothing is running; the line is cleared in that case too.
void LineManager::StopAiming() {
    if (IsRunning(aimingCoroutine)) StopRoutine(aimingCoroutine);
    aimingCoroutine = {};
    ClearLineRenderer();
}

void LineManager::ClearLineRenderer() {
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    pointList.clear();
}

void LineManager::UpdateLine() {
    MoveMaterial();
    pointList.clear();
    GameData& d = *gameData;
    Stickman* thrower = d.CurrentStickman();
    Stickman* receiver = d.NextStickman();
    if (!thrower || !receiver || !HasMarkers()) return;
    ResetPointPositions(thrower->transform(), receiver->transform());
    const glm::vec3 right = FaceMarkers();
    const AimCurve curve =
        AimCurve::Ordinary(startPoint->localPosition(), finishPoint->localPosition(), right, d.lineXModifier);
    // The middle marker is moved to the curve's aim point, so MiddlePointPosition() reflects the
    // latest curve.
    middlePoint->SetLocalPosition(curve.aimPoint);
    curve.Sample(vertexCount, pointList);
    ShowPoints();
}

void LineManager::UpdateLineHammer() {
    GameData& d = *gameData;
    // A hammer throw has no sideways bend. The modifier is reset before the checks, so it is lost
    // even if no line can be drawn.
    d.lineXModifier = 0.0f;
    pointList.clear();
    Stickman* thrower = d.CurrentStickman();
    Stickman* receiver = d.FeverThrowNextStickman();
    if (!thrower || !receiver || !thrower->AttachPosition() || !receiver->AttachPosition() || !HasMarkers()) return;
    // The curve runs between the figures' attach points, not their own origins as in UpdateLine.
    ResetPointPositions(*thrower->AttachPosition(), *receiver->AttachPosition());
    FaceMarkers();
    const AimCurve curve =
        AimCurve::Hammer(startPoint->localPosition(), finishPoint->localPosition(), d.FeverHeightYOffset());
    middlePoint->SetLocalPosition(curve.aimPoint);
    curve.Sample(vertexCount, pointList);
    ShowPoints();
}

bool LineManager::HasMarkers() const { return startPoint && middlePoint && finishPoint; }

// Both ends are raised by the same yOffset: with 0.5, a figure standing at height 1 puts its
// marker at 1.5.
void LineManager::ResetPointPositions(const engine::Transform& start, const engine::Transform& finish) {
    if (!HasMarkers()) return;
    const glm::vec3 up(0.0f, yOffset, 0.0f);
    startPoint->SetPosition(start.position() + up);
    finishPoint->SetPosition(finish.position() + up);
}

// Dereferences the markers unchecked, so callers test HasMarkers() and place both ends first.
glm::vec3 LineManager::FaceMarkers() {
    startPoint->LookAt(*finishPoint);
    finishPoint->LookAt(*startPoint);
    return AimCurve::RightOf(startPoint->position(), finishPoint->position());
}

void LineManager::ShowPoints() {
    if (lineRenderer) lineRenderer->SetPositions(pointList);
}

// The step is per call and not scaled by time, so the scrolling speed follows the frame rate: 60
// updates with a speed of 0.01 move the texture by 0.6.
void LineManager::MoveMaterial() {
    if (lineMaterial) lineMaterial->mainTextureOffset = {lineMaterial->mainTextureOffset.x + materialOffsetSpeed, 0.0f};
}

void LineManager::MaterialReset() {
    if (lineMaterial) lineMaterial->mainTextureOffset = {0.0f, 0.0f};
}

}  // namespace huck

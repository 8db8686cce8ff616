#include "game/core/GameInput.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/core/DragCurve.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameData.hpp"
#include "game/core/GameUI.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

void GameInput::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<GameCore>();
    if (!gameUI) gameUI = FindObjectOfType<GameUI>();
    if (!gameCamera) gameCamera = FindObjectOfType<GameCamera>();
}

void GameInput::ActivateController() {
    if (IsRunning(touchHandleCoroutine)) StopRoutine(touchHandleCoroutine);
    touchHandleCoroutine = StartRoutine(TouchHandle());
}

void GameInput::DeactivateController() {
    if (!IsRunning(touchHandleCoroutine)) return;
    const engine::RoutineHandle kept = touchHandleCoroutine;
    StopRoutine(touchHandleCoroutine);
    touchHandleCoroutine = kept;  // the handle is kept; it names a routine that no longer runs
}

glm::vec3 GameInput::GetMousePositionOnScreen() const {
    const glm::vec2 p = Input().pointerPosition();
    return {p.x, p.y, 0.0f};
}

engine::Routine GameInput::TouchHandle() {
    for (;;) {
        const engine::Input& input = Input();
        GameData& d = *gameData;
        if (input.GetPointerDown() && d.isPlaying && d.CanAim) {
            fingerCurrentPosition = GetMousePositionOnScreen();
            fingerStartPosition = fingerCurrentPosition;
            gameCore->StartAiming();
        }
        if (input.GetPointer() && d.isPlaying && d.isAiming) ProcessTouch();
        if (input.GetPointerUp() && d.isPlaying && d.isAiming) gameCore->StartFrisbeeThrow();
        co_await engine::NextFrame();
    }
}

void GameInput::ProcessTouch() {
    const glm::vec3 p = GetMousePositionOnScreen();
    fingerCurrentPosition = p;
    const float dx = fingerStartPosition.x - p.x;  // positive when the finger moved left
    const float s = DragCurve::Soften(dx, limit, modifier);
    gameData->lineXModifier = s * (dx >= 0.0f ? 1.0f : -1.0f) * LerpedInputModifier();
}

float GameInput::LerpedInputModifier() const {
    GameData& d = *gameData;
    const Stickman* current = d.CurrentStickman();
    const Stickman* next = d.NextStickman();
    const float distance =
        current && next ? glm::distance(current->transform().position(), next->transform().position()) : 0.0f;
    const float t = maxDistanceBetweenBoys > 0.0f ? std::clamp(distance / maxDistanceBetweenBoys, 0.0f, 1.0f) : 1.0f;
    return glm::mix(inputMagnitudeModifierMax, inputMagnitudeModifierMin, t);
}

}  // namespace huck

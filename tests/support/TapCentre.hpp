#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace huck_test {

// A finger press and release at a point of the screen (pixels, origin bottom-left), a frame each.
inline void TapPoint(engine::Scene& scene, engine::HeadlessRunner& runner, glm::vec2 at) {
    scene.input().QueuePointerDown(at);
    runner.Step();
    scene.input().QueuePointerUp(at);
    runner.Step();
}

// A finger press and release on the middle of a control where it is laid out now, a frame each.
inline void TapCentre(engine::Scene& scene, engine::HeadlessRunner& runner,
                      const engine::GameObject& control) {
    scene.GetSystem<engine::UiSystem>().Layout();
    const engine::RectTransform* rect = control.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << control.name << " is not a laid-out control";
    TapPoint(scene, runner, rect->pixelRect().center());
}

}  // namespace huck_test

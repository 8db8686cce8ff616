/*
 * Ties a canvas to the scene's UiSystem while it is enabled and works out its pixels per canvas
 * unit.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    scene().GetSystem<UiSystem>();  // the scene lays out, routes and paints its canvases from now on
}

void Canvas::OnEnable() { scene().GetSystem<UiSystem>().Register(*this); }

void Canvas::OnDisable() {
    // FindSystem, unlike GetSystem, doesn't create a missing system just to unregister from it.
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->Unregister(*this);
}

float Canvas::ScaleFor(const glm::vec2& screen) const {
    const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
    const glm::vec2 s = glm::max(screen, glm::vec2(1.0f)) / ref;
    switch (scaleMode) {
        case ScaleMode::Expand:
            return std::min(s.x, s.y);
        case ScaleMode::MatchWidthOrHeight: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms treats doubling and halving as equal: scales 2 and 0.5 at t =
            // 0.5 give 1, where a plain average gives 1.25.
            return std::exp2(std::log2(s.x) * (1.0f - t) + std::log2(s.y) * t);
        }
        case ScaleMode::ConstantPixelSize:
            return 1.0f;
    }
    return 1.0f;
}

}  // namespace engine

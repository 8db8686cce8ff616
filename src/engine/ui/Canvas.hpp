#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.hpp"

namespace engine {

// The root of a UI tree, covering the screen. Layout happens in canvas units: the reference screen
// (portrait 1080 x 1920) scaled to the window. A canvas nested in another draws as part of it,
// unless it overrides the sorting: then it draws in its own `sortingOrder` among the root canvases
// (higher draws later, on top).
class Canvas final : public Component {
public:
    enum class ScaleMode {
        Expand,              // the whole reference screen fits; the longer side gets extra room
        MatchWidthOrHeight,  // blend between matching width (0) and height (1), see matchWidthOrHeight
        ConstantPixelSize,   // one unit per pixel
    };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::Expand;
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // A canvas needs a RectTransform (added at creation if missing) and the scene's UiSystem (created
    // then if missing).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Pixels per canvas unit for a screen of this size.
    float ScaleFor(const glm::vec2& screenPixels) const;
    // From the last layout.
    float scaleFactor() const { return scale_; }
    glm::vec2 size() const { return size_; }

private:
    friend class UiSystem;
    float scale_ = 1.0f;
    glm::vec2 size_{1080.0f, 1920.0f};
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.hpp"

namespace engine {

class Canvas;

// An axis-aligned rectangle: min corner and max corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Layout of a UI element inside its parent's rectangle (canvas units, y up). The anchors mark
// fractions of the parent's rectangle; with both anchors equal the element has its own size
// `sizeDelta`, otherwise it stretches between the anchors and `sizeDelta` adds to that. The pivot is
// the element's own fraction that sits at `anchoredPosition` from the anchor point.
// The object's Transform adds on top: localPosition (x, y) shifts the element, localScale and the
// rotation about z turn and scale it around its pivot, so animations can move, pop and spin widgets.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    void Awake() override;

    // Fills the parent: anchors at its corners, no size of its own.
    void Stretch(float inset = 0.0f);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors and pivot at one point of the parent (e.g. (0, 1) for the top-left corner).
    void AnchorAt(const glm::vec2& point) { anchorMin = anchorMax = pivot = point; }
    // Anchored at one point of the parent with a size of its own, `position` away from that point;
    // the pivot is the anchor point unless given.
    void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
        Place(anchor, position, size, anchor);
    }
    void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
               const glm::vec2& pivotPoint) {
        anchorMin = anchorMax = anchor;
        pivot = pivotPoint;
        anchoredPosition = position;
        sizeDelta = size;
    }

    // Results of the UI system's last layout.
    // The element's rectangle in its own space (origin at the pivot), canvas units.
    Rect rect() const { return localRect_; }
    // Canvas units, origin at the canvas's bottom-left; corners bottom-left, bottom-right, top-right,
    // top-left.
    void GetWorldCorners(glm::vec2 corners[4]) const;
    // Bounds of the corners in canvas units, and in screen pixels (origin bottom-left).
    Rect canvasRect() const;
    Rect pixelRect() const;
    bool ContainsScreenPoint(const glm::vec2& pixels) const;
    // Maps the element's own space to canvas units.
    const glm::mat3& localToCanvas() const { return localToCanvas_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Canvas* canvas() const { return canvas_; }

private:
    friend class UiSystem;
    Rect localRect_;
    glm::mat3 localToCanvas_{1.0f};
    float pixelsPerUnit_ = 1.0f;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine

/*
 * Converts the results of the last layout into canvas and pixel coordinates and tests points
 * against them.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine {

void RectTransform::Awake() { transform().MarkAsLayoutNode(); }

void RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    // sizeDelta adds to the stretched size, so an inset of 10 in a parent 400 wide leaves 380.
    sizeDelta = glm::vec2(-2.0f * inset);
}

void RectTransform::GetWorldCorners(glm::vec2 corners[4]) const {
    const glm::vec2 lo = localRect_.min;
    const glm::vec2 hi = localRect_.max;
    const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(localToCanvas_ * glm::vec3(local[i], 1.0f));
}

Rect RectTransform::canvasRect() const {
    glm::vec2 c[4];
    GetWorldCorners(c);
    // Starts from a real corner; starting from zero would pull the canvas origin into the bounds.
    Rect r{c[0], c[0]};
    for (const glm::vec2& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

Rect RectTransform::pixelRect() const {
    const Rect r = canvasRect();
    return {r.min * pixelsPerUnit_, r.max * pixelsPerUnit_};
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& pixels) const {
    // Test in the element's own space so rotated and scaled widgets hit where they are drawn.
    const glm::mat3 toLocal = glm::inverse(localToCanvas_);
    // Pixels become canvas units first, because localToCanvas_ knows nothing of the screen scale.
    // The lower bound avoids a division by zero.
    const glm::vec2 p = glm::vec2(toLocal * glm::vec3(pixels / std::max(pixelsPerUnit_, 1e-6f), 1.0f));
    return localRect_.Contains(p);
}

}  // namespace engine

#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/ui/RectTransform.hpp"

namespace engine {

void Image::Paint(UiPaint& paint) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (shape == SpriteShape::Picture) {
        if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
        // The largest rectangle of the picture's aspect that fits, centred.
        const glm::vec2 box = r.size();
        const float aspect = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
        const glm::vec2 fit = box.x > box.y * aspect ? glm::vec2(box.y * aspect, box.y)
                                                     : glm::vec2(box.x, box.x / aspect);
        const glm::vec2 centre = (r.min + r.max) * 0.5f;
        r.min = centre - fit * 0.5f;
        r.max = centre + fit * 0.5f;
    }
    const glm::vec2 size = r.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod != FillMethod::None && amount <= 0.0f) return;
    const glm::vec4 base = color * paint.tint;
    const glm::vec4 top = useGradient ? gradientTopColor * glm::vec4(glm::vec3(paint.tint), base.a) : base;

    auto emit = [&](glm::vec2 offset, float pad, float grow, float softness, glm::vec4 bottomColor,
                    glm::vec4 topColor) {
        if (bottomColor.a <= 0.0f && topColor.a <= 0.0f) return;
        SpriteQuad q;
        const glm::vec2 lo = r.min + offset - pad;
        const glm::vec2 hi = r.max + offset + pad;
        q.corners[0] = paint.ToPixels({lo.x, lo.y});
        q.corners[1] = paint.ToPixels({hi.x, lo.y});
        q.corners[2] = paint.ToPixels({hi.x, hi.y});
        q.corners[3] = paint.ToPixels({lo.x, hi.y});
        q.colors[0] = q.colors[1] = bottomColor;
        q.colors[2] = q.colors[3] = topColor;
        // Padding grows the quad, not the shape: the coordinates reach past 0..1 by as much.
        q.uvMin = glm::vec2(-pad) / size;
        q.uvMax = glm::vec2(1.0f) + glm::vec2(pad) / size;
        q.size = size;
        q.shape = shape;
        q.param = shape == SpriteShape::Ring ? ringThickness : cornerRadius;
        q.grow = grow;
        q.softness = softness;
        q.fill = fillMethod;
        q.fillAmount = amount;
        q.fillOrigin = fillOrigin;
        q.fillClockwise = fillClockwise;
        q.additive = additive;
        if (shape == SpriteShape::Picture) q.picture = picture;
        paint.out.push_back(q);
    };
    if (shadowColor.a > 0.0f) {
        const glm::vec4 c = shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, base.a);
        emit(shadowOffset, outlineWidth + shadowSoftness * 2.0f, outlineWidth, shadowSoftness, c, c);
    }
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        const glm::vec4 c = outlineColor * glm::vec4(glm::vec3(paint.tint), base.a);
        emit({0.0f, 0.0f}, outlineWidth + 1.0f, outlineWidth, 0.0f, c, c);
    }
    emit({0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, base, top);
}

}  // namespace engine

/*
 * Turns an image's settings into one SpriteQuad in pixel space. Paint takes the rectangle from the
 * last layout, shrinks it for a picture, maps its corners through UiPaint and fills in colours,
 * fill, outline and shadow. A quad without layers goes straight to the output, and one with layers
 * goes through AppendSpriteWithLayers.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/render/SpriteLayers.hpp"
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
        // A 200 x 100 box with aspect 1 is too wide and gives 100 x 100; a 100 x 200 box with
        // aspect 2 gives 100 x 50.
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
    // Multiplying by base.a makes the gradient's top fade together with the image's own colour.
    const glm::vec4 top = useGradient ? gradientTopColor * glm::vec4(glm::vec3(paint.tint), base.a) : base;

    SpriteQuad q;
    q.corners[0] = paint.ToPixels({r.min.x, r.min.y});
    q.corners[1] = paint.ToPixels({r.max.x, r.min.y});
    q.corners[2] = paint.ToPixels({r.max.x, r.max.y});
    q.corners[3] = paint.ToPixels({r.min.x, r.max.y});
    // Corners 0 and 1 are the bottom edge, 2 and 3 the top, so this split makes the gradient
    // vertical.
    q.colors[0] = q.colors[1] = base;
    q.colors[2] = q.colors[3] = top;
    q.size = size;
    q.shape = shape;
    q.param = shape == SpriteShape::Ring ? ringThickness : cornerRadius;
    q.fill = fillMethod;
    q.fillAmount = amount;
    q.fillOrigin = fillOrigin;
    q.fillClockwise = fillClockwise;
    q.additive = additive;
    if (shape == SpriteShape::Picture) q.picture = picture;
    q.outlineWidth = outlineWidth;
    if (outlineWidth > 0.0f) q.outlineColor = outlineColor * glm::vec4(glm::vec3(paint.tint), base.a);
    if (shadowColor.a > 0.0f) {
        // The shadow follows the image's alpha but not the tint's colour.
        q.shadowColor = shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, base.a);
        q.shadowOffset = shadowOffset;
        q.shadowSoftness = shadowSoftness;
    }
    if (!q.HasLayers()) {
        if (base.a > 0.0f || top.a > 0.0f) paint.out.push_back(q);
        return;
    }
    // The length of the matrix's first column is the pixel size of one unit along x, whatever the
    // rotation.
    const float pixelsPerUnit = glm::length(glm::vec2(paint.toPixels[0]));
    AppendSpriteWithLayers(q, pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 1.0f, paint.out);
}

}  // namespace engine

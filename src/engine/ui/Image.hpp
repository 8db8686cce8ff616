#pragma once
#include <memory>

#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// A filled shape: a plain or rounded rectangle, a circle or ring, or one of the procedural pictures
// (glow, flame, hand, disc, gear, crown, check, star, cross, play triangle, lock, coin, heart), or
// a texture of its own (shape Picture, `picture`: tinted by the colour, kept at its aspect inside
// the rectangle; nothing is drawn without one). Pictures and circles fit the shorter side of the
// rectangle. A fill method shows only part of it:
// `fillAmount` of the width, the height or the turn around the centre.
class Image final : public Graphic {
public:
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 24.0f;   // RoundedRect, canvas units
    float ringThickness = 12.0f;  // Ring, canvas units

    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    int fillOrigin = 0;       // see SpriteQuad::fillOrigin
    bool fillClockwise = true;

    bool useGradient = false;  // colour at the bottom, gradientTopColor at the top
    glm::vec4 gradientTopColor{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // canvas units
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f, -8.0f};
    float shadowSoftness = 14.0f;
    bool additive = false;
    std::shared_ptr<const Texture> picture;  // shape Picture

    void Paint(UiPaint& paint) const override;
};

}  // namespace engine

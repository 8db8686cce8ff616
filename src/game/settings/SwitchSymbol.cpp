#include "game/settings/SwitchSymbol.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/ui/RectTransform.hpp"

namespace huck {
namespace {

// One shape of the symbol, in units of the symbol's size, centred at `center`, turned by
// `degrees` (counter-clockwise).
struct Stroke {
    engine::SpriteShape shape;
    glm::vec2 center;
    glm::vec2 size;
    float degrees = 0.0f;
    float param = 0.0f;     // corner radius or ring thickness, in symbol units
    float arcTurns = 1.0f;  // rings: the part of the turn drawn, centred on the right
};

// An arc of a ring centred on (cx, 0), of `radius` to the ring's middle, spanning `turns` of a
// full turn around the direction `degrees` (0 = right).
Stroke Arc(float cx, float radius, float thickness, float turns, float degrees) {
    const float outer = radius + thickness * 0.5f;
    return {engine::SpriteShape::Ring, {cx, 0.0f}, {outer * 2.0f, outer * 2.0f}, degrees, thickness, turns};
}

// Sketches in a unit box centred at the origin, y up.
std::vector<Stroke> Sketch(SwitchPicture picture) {
    using engine::SpriteShape;
    std::vector<Stroke> s;
    switch (picture) {
        case SwitchPicture::SoundOn:
        case SwitchPicture::SoundOff:
            // The magnet, then the cone flaring to the right from its middle (the triangle picture
            // fits a square, so the square is sized for the cone's height).
            s.push_back({SpriteShape::RoundedRect, {-0.34f, 0.0f}, {0.16f, 0.26f}, 0.0f, 0.03f});
            s.push_back({SpriteShape::Triangle, {-0.09f, 0.0f}, {0.66f, 0.66f}, 180.0f});
            if (picture == SwitchPicture::SoundOn) {
                s.push_back(Arc(0.06f, 0.18f, 0.07f, 0.25f, 0.0f));
                s.push_back(Arc(0.06f, 0.33f, 0.07f, 0.28f, 0.0f));
            } else {
                s.push_back({SpriteShape::Cross, {0.24f, 0.0f}, {0.4f, 0.4f}});
            }
            break;
        case SwitchPicture::VibrationOn:
        case SwitchPicture::VibrationOff: {
            // The phone as a frame of four bars and a home button.
            const float w = 0.34f, h = 0.56f, t = 0.075f;
            s.push_back({SpriteShape::RoundedRect, {-(w - t) * 0.5f, 0.0f}, {t, h}, 0.0f, t * 0.5f});
            s.push_back({SpriteShape::RoundedRect, {(w - t) * 0.5f, 0.0f}, {t, h}, 0.0f, t * 0.5f});
            s.push_back({SpriteShape::RoundedRect, {0.0f, (h - t) * 0.5f}, {w, t}, 0.0f, t * 0.5f});
            s.push_back({SpriteShape::RoundedRect, {0.0f, -(h - t) * 0.5f}, {w, t * 1.9f}, 0.0f, t * 0.5f});
            if (picture == SwitchPicture::VibrationOn) {
                for (float side : {0.0f, 180.0f}) {
                    s.push_back(Arc(0.0f, 0.29f, 0.06f, 0.16f, side));
                    s.push_back(Arc(0.0f, 0.42f, 0.06f, 0.14f, side));
                }
            } else {
                s.push_back({SpriteShape::RoundedRect, {0.0f, 0.0f}, {0.085f, 0.92f}, 40.0f, 0.0425f});
            }
            break;
        }
    }
    return s;
}

// The sketches never change: each is made once and painted from then on.
const std::vector<Stroke>& Strokes(SwitchPicture picture) {
    static const std::array<std::vector<Stroke>, 4> sketches = {
        Sketch(SwitchPicture::SoundOn), Sketch(SwitchPicture::SoundOff), Sketch(SwitchPicture::VibrationOn),
        Sketch(SwitchPicture::VibrationOff)};
    return sketches[static_cast<std::size_t>(picture)];
}

glm::vec2 Turn(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void SwitchSymbol::Paint(engine::UiPaint& paint) const {
    const engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const engine::Rect r = rt->rect();
    const float unit = std::min(r.size().x, r.size().y);
    if (unit <= 0.0f) return;
    const glm::vec4 c = color * paint.tint;
    if (c.a <= 0.0f) return;
    for (const Stroke& stroke : Strokes(picture)) {
        engine::SpriteQuad q;
        const glm::vec2 center = r.center() + stroke.center * unit;
        const glm::vec2 half = stroke.size * unit * 0.5f;
        const glm::vec2 corners[4] = {
            {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        // Rings draw from the top clockwise; turning them puts the arc's middle where asked.
        const float degrees = stroke.shape == engine::SpriteShape::Ring
                                  ? stroke.degrees - 90.0f + stroke.arcTurns * 180.0f
                                  : stroke.degrees;
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = paint.ToPixels(center + Turn(corners[i], degrees));
            q.colors[i] = c;
        }
        q.size = stroke.size * unit;
        q.shape = stroke.shape;
        q.param = stroke.param * unit;
        if (stroke.shape == engine::SpriteShape::Ring && stroke.arcTurns < 1.0f) {
            q.fill = engine::FillMethod::Radial360;
            q.fillAmount = stroke.arcTurns;
            q.fillOrigin = 2;
            q.fillClockwise = true;
        }
        paint.out.push_back(q);
    }
}

}  // namespace huck

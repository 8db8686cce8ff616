/*
 * Holds the game's icons as shader snippets, each returning a signed distance that is negative
 * inside the shape, and registers them by name with the scene's picture library. Shapes are joined
 * with min and cut out with max against a negated distance.
 */
#include "game/uikit/GameIcons.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/RenderSystem.hpp"

namespace huck {
namespace {

// Distances over the unit box [-0.5, 0.5]^2, y up (see engine::PictureLibrary).
constexpr const char* DISC = R"(
    float outer = sdEllipse(q, vec2(0.47, 0.22));
    float groove = abs(sdEllipse(q - vec2(0.0, 0.015), vec2(0.3, 0.12))) - 0.022;
    return max(outer, -groove);)";

// A base bar, three triangles for the points and a ball on each tip, joined by min.
constexpr const char* CROWN = R"(
    float d = sdBox(q - vec2(0.0, -0.27), vec2(0.38, 0.08)) - 0.03;
    d = min(d, sdTriangle(q, vec2(-0.4, -0.22), vec2(-0.06, -0.22), vec2(-0.4, 0.24)));
    d = min(d, sdTriangle(q, vec2(-0.24, -0.22), vec2(0.24, -0.22), vec2(0.0, 0.32)));
    d = min(d, sdTriangle(q, vec2(0.06, -0.22), vec2(0.4, -0.22), vec2(0.4, 0.24)));
    d = min(d, length(q - vec2(-0.4, 0.27)) - 0.065);
    d = min(d, length(q - vec2(0.0, 0.37)) - 0.065);
    d = min(d, length(q - vec2(0.4, 0.27)) - 0.065);
    return d;)";

// The groove is a ring from radius 0.335 to 0.385, cut out of the disc of radius 0.47.
constexpr const char* COIN = R"(
    float d = length(q) - 0.47;
    float groove = abs(length(q) - 0.36) - 0.025;
    return max(d, -groove);)";

constexpr const char* HEART_HELPERS = R"(
float sdHeart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - sqrt(2.0) / 4.0;
    vec2 a = p - vec2(0.0, 1.0);
    vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
    return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
})";

// Scaling q by 1.22 fits the heart into the box: its tip lands at y = -0.55 / 1.22, about -0.45,
// and its top at about 0.45. Dividing the result by 1.22 turns it back into a distance in box
// units.
constexpr const char* HEART = R"(
    return sdHeart(q * 1.22 + vec2(0.0, 0.55)) / 1.22;)";

}  // namespace

GameIcons GameIcons::Of(engine::Scene& scene) {
    engine::PictureLibrary& pictures = scene.GetSystem<engine::RenderSystem>().pictures();
    // The values follow the field order of GameIcons. All four have the same type, so a swapped
    // pair would still compile and show the wrong icon.
    return GameIcons{pictures.Register("huck.disc", "", DISC), pictures.Register("huck.crown", "", CROWN),
                     pictures.Register("huck.coin", "", COIN), pictures.Register("huck.heart", HEART_HELPERS, HEART)};
}

}  // namespace huck

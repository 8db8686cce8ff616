#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderFrame.hpp"

namespace engine {

// A quad's shape coordinates run 0..1 across the shape (uvMin..uvMax at the quad's corners, beyond
// 0..1 where the quad is grown past the shape). Its corners span a parallelogram, so positions and
// corner colours carry on linearly past them.
glm::vec3 SpritePositionAt(const SpriteQuad& q, glm::vec2 uv);
glm::vec4 SpriteColorAt(const SpriteQuad& q, glm::vec2 uv);

// The same shape in a quad reaching from `uvMin` to `uvMax`: corners and colours carried there.
SpriteQuad SpriteReaching(const SpriteQuad& q, glm::vec2 uvMin, glm::vec2 uvMax);

// Whether the sprite pass draws this quad's shadow, outline and fill in one: the basic shapes, filled
// whole or along x or y, blended.
bool LayersDrawInOne(const SpriteQuad& q);

// A quad with layers (corners on its shape, coordinates 0..1) made ready for the pass, `unitsPerPixel`
// shape units to a pixel: grown just enough to hold its outline and its shadow when they draw in one,
// else split into three quads drawn one over another (shadow, outline, fill).
void AppendSpriteWithLayers(const SpriteQuad& q, float unitsPerPixel, std::vector<SpriteQuad>& out);

// The three quads of the layered look (shadow, outline, fill), each without layers of its own.
void AppendSpriteLayers(const SpriteQuad& q, std::vector<SpriteQuad>& out);

}  // namespace engine

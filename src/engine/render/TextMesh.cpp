/*
 * Lays the string out afresh for each collected frame and adds its glyphs to the context as
 * blended sprites.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/core/Transform.hpp"

namespace engine {

void TextMesh::Collect(RenderContext& context) const {
    if (text.empty() || color.a <= 0.0f) return;
    const std::shared_ptr<const Font>& f = Font::Of(scene());
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.alignment = anchor;
    settings.lineSpacing = lineSpacing;
    const TextLayout layout = f->Layout(text, settings);
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    // The object's scale goes into the axes, so the layout itself stays in unscaled units.
    const glm::vec3 right = (faceCamera ? context.cameraRight : t.right()) * scale.x;
    const glm::vec3 up = (faceCamera ? context.cameraUp : t.up()) * scale.y;
    TextStyle style;
    style.color = color;
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth * fontSize;
    std::vector<SpriteQuad> quads;
    AppendTextQuads(layout, style, t.position(), right, up, quads);
    // One depth for the whole text keeps its quads in the order they were appended, with the fill
    // over the outline.
    const float depth = context.ViewDepth(t.position());
    for (const SpriteQuad& q : quads) context.AddWorldSprite(depth, q);
}

}  // namespace engine

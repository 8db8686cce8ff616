/*
 * Lays out a string inside its rectangle and appends its glyphs, and a caret if shown, as quads in
 * pixel space. Paint calls Layout, which asks fittedFontSize for the size and then LayoutIn for
 * the glyph positions. With bestFit this can mean twelve layouts per paint: one at full size, ten
 * in the search and the final one.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/render/TextQuads.hpp"
#include "engine/render/Utf8.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

TextLayout LayoutIn(const Font& font, const std::string& s, const Rect& r, float size, const Text& t) {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.box = r.size();
    settings.alignment = t.alignment;
    settings.wrap = t.wrap;
    settings.lineSpacing = t.lineSpacing;
    TextLayout layout = font.Layout(s, settings);
    // The font places glyphs relative to the box's corner; adding r.min moves them, and the caret
    // below, into the element's own space.
    for (GlyphQuad& q : layout.quads) {
        q.min += r.min;
        q.max += r.min;
    }
    layout.caret += r.min;
    return layout;
}

}  // namespace

std::string Text::ToUpper(std::string_view utf8) {
    std::u32string s = DecodeUtf8(utf8);
    for (char32_t& c : s) {
        // In both ranges the capital lies 32 below, for example 0xE9 to 0xC9. The later cases have
        // capitals outside Latin-1 or outside that pattern and are mapped singly.
        if (c >= U'a' && c <= U'z') c -= 32;
        // Latin-1 small letters (except the division sign and y with diaeresis).
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            c -= 32;
        else if (c == 0xFF)
            c = 0x178;
        else if (c == 0x153)
            c = 0x152;
    }
    return EncodeUtf8(s);
}

float Text::fittedFontSize() const {
    const RectTransform* rt = rectTransform();
    if (!bestFit || !rt) return fontSize;
    const Font& font = *Font::Of(scene());
    const Rect r = rt->rect();
    const std::string s = displayedText();
    // Bisects between the smallest allowed size and fontSize. From 10 to 42, ten halvings narrow
    // the range of 32 to about 0.03. If even the smallest size doesn't fit, lo never moves and is
    // used anyway.
    float lo = std::min(minFontSize, fontSize), hi = fontSize;
    auto fits = [&](float size) {
        const TextLayout l = LayoutIn(font, s, r, size, *this);
        // Half a unit of slack keeps rounding from rejecting text that just fits.
        return l.height <= r.size().y + 0.5f && l.widest <= r.size().x + 0.5f;
    };
    if (fits(hi)) return hi;
    for (int i = 0; i < 10; ++i) {
        const float mid = (lo + hi) * 0.5f;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    return std::floor(lo);
}

TextLayout Text::Layout() const {
    const RectTransform* rt = rectTransform();
    return LayoutIn(*Font::Of(scene()), displayedText(), rt ? rt->rect() : Rect{}, fittedFontSize(), *this);
}

// Measures at fontSize even with bestFit on, so the result doesn't depend on the current
// rectangle.
float Text::preferredWidth() const { return Font::Of(scene())->MeasureWidth(displayedText(), fontSize); }

void Text::Paint(UiPaint& paint) const {
    if (text.empty() && !showCaret_) return;
    const TextLayout layout = Layout();
    TextStyle style;
    style.color = color * paint.tint;
    style.outlineColor = outlineColor * glm::vec4(1.0f, 1.0f, 1.0f, style.color.a);
    style.outlineWidth = outlineWidth;
    style.shadowColor = shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, style.color.a);
    style.shadowOffset = shadowOffset;
    style.shadowSoftness = shadowSoftness;
    // Mapping the origin and one unit along each axis gives the pixel vectors for glyph placement,
    // with rotation and scale included.
    const glm::vec3 origin = paint.ToPixels({0.0f, 0.0f});
    const glm::vec3 ax = paint.ToPixels({1.0f, 0.0f}) - origin;
    const glm::vec3 ay = paint.ToPixels({0.0f, 1.0f}) - origin;
    AppendTextQuads(layout, style, origin, ax, ay, paint.out);
    // A blinking caret after the last character (real time, about once a second).
    if (showCaret_ && std::fmod(paint.realTime, 1.0) < 0.6) {
        const float h = layout.ascent * 1.1f;
        // A line height of 100 gives a width of 6; at 50 or less the minimum of 3 applies.
        const float w = std::max(3.0f, layout.lineHeight * 0.06f);
        const glm::vec2 lo(layout.caret.x + w * 0.5f, layout.caret.y - layout.ascent * 0.2f);
        const glm::vec2 hi = lo + glm::vec2(w, h);
        SpriteQuad q;
        q.corners[0] = paint.ToPixels({lo.x, lo.y});
        q.corners[1] = paint.ToPixels({hi.x, lo.y});
        q.corners[2] = paint.ToPixels({hi.x, hi.y});
        q.corners[3] = paint.ToPixels({lo.x, hi.y});
        for (glm::vec4& c : q.colors) c = caretColor_ * paint.tint;
        q.size = hi - lo;
        q.shape = SpriteShape::RoundedRect;
        // A radius of half the width rounds the caret's ends fully.
        q.param = w * 0.5f;
        paint.out.push_back(q);
    }
}

}  // namespace engine

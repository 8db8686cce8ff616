#pragma once
#include <string>
#include <string_view>

#include "engine/render/Font.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// A label in the bold UI font, laid out inside its rectangle: aligned, wrapped at spaces, optionally
// shrunk to fit, with an optional outline and drop shadow.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 48.0f;  // em size, canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool upperCase = false;  // show the text in capitals
    bool bestFit = false;    // shrink (down to minFontSize) until the text fits the rectangle
    float minFontSize = 12.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // canvas units
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f, -5.0f};
    float shadowSoftness = 0.0f;

    Text() { raycastTarget = false; }

    // Capitals of ASCII and Latin-1 letters; other characters unchanged.
    static std::string ToUpper(std::string_view utf8);
    std::string displayedText() const { return upperCase ? ToUpper(text) : text; }
    // The font size used after best fit.
    float fittedFontSize() const;
    // Layout in the element's own space (origin at the pivot).
    TextLayout Layout() const;
    float preferredWidth() const;

    void Paint(UiPaint& paint) const override;

private:
    friend class UiSystem;
    bool showCaret_ = false;  // set by the UI system while an input field edits this text
    glm::vec4 caretColor_{1.0f};
};

}  // namespace engine

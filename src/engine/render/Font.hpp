#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One glyph placed by a layout, in the layout's box coordinates (y up).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};  // atlas coordinates of the glyph's (min.x, max.y) corner
    glm::vec2 uvMax{0.0f};  // ... and of its (max.x, min.y) corner
};

struct TextLayoutSettings {
    float fontSize = 32.0f;  // em size in output units
    glm::vec2 box{0.0f};     // the box to align in, from (0, 0) bottom-left; zero size aligns on a point
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;         // break lines at spaces to fit box.x
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    glm::vec2 caret{0.0f};    // baseline point just after the last character
    float lineHeight = 0.0f;  // output units
    float ascent = 0.0f;      // output units above the baseline
    float widest = 0.0f;      // widest line, output units
    float height = 0.0f;      // all lines, output units
    int lineCount = 0;
    float unitsPerAtlasPixel = 0.0f;  // output units per atlas pixel at this size, for edge effects
};

// A TrueType font baked into a signed-distance atlas (one channel, 0.5 on the outline), so one
// bake draws crisply at any size and gives outlines and soft shadows for free. Glyphs are baked the
// first time they are laid out (the atlas's version then moves), or ahead of that with Prebake. Text
// that the font cannot show is drawn with '?'. A font is used from one thread at a time: the one that
// draws with it, or one that prebakes before handing it over.
class Font {
public:
    struct Glyph {
        float advance = 0.0f;  // em units
        glm::vec2 min{0.0f};   // quad relative to the pen on the baseline, em units
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        bool visible = false;
    };

    // A font without glyphs: text takes space but shows nothing. What a scene without a services
    // context (which holds the UI font) draws with.
    static const std::shared_ptr<const Font>& Empty();
    // The scene's UI font, or the empty one.
    static const std::shared_ptr<const Font>& Of(const Scene& scene);
    // Where the bold UI font is looked for, in order: the file chosen when the build was configured
    // (if one was), then the well-known places of Debian's bold font packages (Roboto Black first).
    static std::vector<std::string> DefaultFiles();
    // The first of DefaultFiles() that is a file; empty when none is, with every place tried in `error`.
    static std::string FindDefaultFile(std::string* error = nullptr);
    // Null when the file is missing or not a font; `error` says why.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);

    std::uint64_t Id() const { return id_; }
    std::uint32_t atlasVersion() const { return atlasVersion_; }
    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    // Atlas pixels between the outline and the distance field's far end.
    float sdfRadiusPixels() const { return SDF_PADDING; }
    float atlasPixelsPerEm() const { return BAKE_EM_PIXELS; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }
    bool empty() const { return !info_; }

    const Glyph& GetGlyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    TextLayout Layout(std::string_view utf8, const TextLayoutSettings& settings) const;
    // Bakes the characters of `utf8` now (those baked already are skipped), so that their first
    // layout costs nothing. Their distance fields are made on up to `threads` threads at once (they
    // only read the font); the atlas places them in the order given, as laying them out would.
    void Prebake(std::string_view utf8, int threads = 1) const;
    // The printable ASCII characters, space to tilde: what a start-up prebakes.
    static std::string PrintableAscii();
    float MeasureWidth(std::string_view utf8, float fontSize) const;

    static constexpr float BAKE_EM_PIXELS = 56.0f;
    static constexpr int SDF_PADDING = 8;

    Font();
    ~Font();

private:
    struct Info;
    struct Field;
    const Glyph& Bake(char32_t codepoint) const;
    // The glyph's distance field, or none (a glyph without outline, a full atlas).
    Field MakeField(int glyphIndex) const;
    // Records the glyph of `codepoint` with its field packed into the atlas (if it fits).
    const Glyph& Place(char32_t codepoint, int glyphIndex, const Field& field) const;

    std::uint64_t id_;
    std::unique_ptr<Info> info_;
    int atlasWidth_ = 1;
    int atlasHeight_ = 1;
    // The atlas fills lazily; these change inside const layout calls (one thread at a time).
    mutable std::vector<std::uint8_t> atlas_{0};
    mutable std::uint32_t atlasVersion_ = 0;
    mutable int penX_ = 1;
    mutable int penY_ = 1;
    mutable int shelf_ = 0;
    mutable bool atlasFull_ = false;
    float ascent_ = 0.93f;
    float descent_ = -0.24f;
    float lineHeight_ = 1.17f;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine

/*
 * Turns a TrueType file into glyphs held in one signed distance field atlas, and text into
 * positioned quads over that atlas. Loading reads only the font's metrics; a glyph is baked at its
 * first lookup, so layout and measuring may write the atlas, the packing pen and the glyph cache
 * although their methods are const. Prebake does that work ahead of time, making fields on several
 * threads but placing them on the caller's. Glyph measures are kept in em and multiplied by the
 * font size at layout, so one baked glyph serves all sizes.
 */
#include "engine/render/Font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Utf8.hpp"

namespace engine {
namespace {

// Atomic, so fonts constructed on different threads still get distinct ids; the first is 1.
std::atomic<std::uint64_t> nextFontId{1};

constexpr int ATLAS_SIZE = 1024;

}  // namespace

// The fontinfo keeps a pointer into the file's bytes instead of a copy, so data must stay
// unchanged for as long as font is used.
struct Font::Info {
    std::vector<unsigned char> data;
    stbtt_fontinfo font{};
    float scale = 0.0f;      // font units to atlas pixels
    float emPerUnit = 0.0f;  // font units to em
};

Font::Font() : id_(nextFontId++) {}
Font::~Font() = default;

const std::shared_ptr<const Font>& Font::Empty() {
    // Never changes: without glyph data nothing is ever baked into it.
    static const std::shared_ptr<const Font> empty = std::make_shared<const Font>();
    return empty;
}

std::vector<std::string> Font::DefaultFiles() {
    std::vector<std::string> files;
#ifdef HUCK_FONT_FILE
    // The file set at build time goes first and so wins; the search below keeps it from being
    // listed twice.
    if (HUCK_FONT_FILE[0] != '\0') files.emplace_back(HUCK_FONT_FILE);
#endif
    for (const char* known : {
             "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf",  // fonts-roboto-unhinted
             "/usr/share/fonts/truetype/roboto/hinted/Roboto-Black.ttf",              // fonts-roboto-hinted
             "/usr/share/fonts/truetype/lato/Lato-Black.ttf",                         // fonts-lato
             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",                  // fonts-dejavu-core
         })
        if (std::find(files.begin(), files.end(), known) == files.end()) files.emplace_back(known);
    return files;
}

std::string Font::FindDefaultFile(std::string* error) {
    std::string tried;
    for (const std::string& file : DefaultFiles()) {
        std::error_code ec;
        // The error_code overload reports an unreadable path as not a file instead of throwing,
        // and the search goes on.
        if (std::filesystem::is_regular_file(file, ec)) return file;
        tried += "\n  " + file;
    }
    if (error) *error = "no bold UI font found; looked for:" + tried;
    return {};
}

const std::shared_ptr<const Font>& Font::Of(const Scene& scene) { return scene.font() ? scene.font() : Empty(); }

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
        if (error) *error = path + " is not a TrueType font";
        return nullptr;
    }

    auto font = std::make_shared<Font>();
    font->info_ = std::make_unique<Info>();
    Info& fi = *font->info_;
    fi.data = std::move(data);
    // The first init only tested the file. This one ties the stored fontinfo to the bytes the font
    // now owns.
    stbtt_InitFont(&fi.font, fi.data.data(), offset);
    fi.scale = stbtt_ScaleForMappingEmToPixels(&fi.font, BAKE_EM_PIXELS);
    // With 2048 units to the em this is 1/2048, so an advance of 1024 units becomes 0.5 em.
    fi.emPerUnit = fi.scale / BAKE_EM_PIXELS;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&fi.font, &ascent, &descent, &lineGap);
    font->ascent_ = static_cast<float>(ascent) * fi.emPerUnit;
    font->descent_ = static_cast<float>(descent) * fi.emPerUnit;
    // The descent is negative in the font's units, so subtracting it adds: 1900, -500 and no gap
    // make 2400 units.
    font->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * fi.emPerUnit;
    font->atlasWidth_ = ATLAS_SIZE;
    font->atlasHeight_ = ATLAS_SIZE;
    font->atlas_.assign(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    return font;
}

// A glyph's signed distance field as stb_truetype makes it (freed with the field).
struct Font::Field {
    unsigned char* sdf = nullptr;
    int w = 0, h = 0, xoff = 0, yoff = 0;

    Field() = default;
    Field(Field&& other) noexcept { *this = std::move(other); }
    Field& operator=(Field&& other) noexcept {
        // Swapping leaves the other object with this one's old pointer, so each field is freed
        // exactly once, by whichever object ends up holding it.
        std::swap(sdf, other.sdf);
        w = other.w;
        h = other.h;
        xoff = other.xoff;
        yoff = other.yoff;
        return *this;
    }
    ~Field() {
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
    }
};

// Runs on several threads at once during Prebake, so it must only read the font. The outline lies
// at value 128 and the values fall to 0 at SDF_PADDING pixels outside it; with a padding of 8,
// each pixel would count 16. A glyph without an outline, such as a space, gives a null field.
Font::Field Font::MakeField(int glyphIndex) const {
    Field f;
    if (atlasFull_) return f;
    const float distScale = 128.0f / static_cast<float>(SDF_PADDING);
    f.sdf = stbtt_GetGlyphSDF(&info_->font, info_->scale, glyphIndex, SDF_PADDING, 128, distScale, &f.w, &f.h,
                              &f.xoff, &f.yoff);
    return f;
}

const Font::Glyph& Font::Bake(char32_t c) const {
    const int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c));
    if (index == 0 && c != U' ') {
        // Not in the font: show the question mark instead.
        if (c == U'?') return glyphs_.emplace(c, Glyph{}).first->second;
        return glyphs_.emplace(c, GetGlyph(U'?')).first->second;
    }
    return Place(c, index, MakeField(index));
}

// Copies a field into the atlas and caches the glyph under its character. The advance is set even
// when nothing can be drawn, so blank characters, and those that come after the atlas is full,
// still take up their width.
const Font::Glyph& Font::Place(char32_t c, int index, const Field& field) const {
    Glyph g;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info_->font, index, &advance, &lsb);
    g.advance = static_cast<float>(advance) * info_->emPerUnit;
    const int w = field.w, h = field.h, xoff = field.xoff, yoff = field.yoff;
    if (field.sdf && w > 0 && h > 0 && !atlasFull_) {
        // Shelf packing, one pixel of air between glyphs.
        if (penX_ + w + 1 > ATLAS_SIZE) {
            // Starts a new shelf below the tallest glyph of the current one. With the pen at 1000,
            // a glyph 30 wide needs 1031 of 1024 and moves down; from penY_ 1 and a shelf 40 high,
            // the new row is 42.
            penX_ = 1;
            penY_ += shelf_ + 1;
            shelf_ = 0;
        }
        if (penY_ + h + 1 > ATLAS_SIZE) {
            // Stays set for the font's life: after one glyph fails to fit, smaller ones are not
            // tried either.
            atlasFull_ = true;
            Log::Warning("render", "font atlas full; further characters are not drawn");
        } else {
            for (int row = 0; row < h; ++row) {
                std::copy_n(field.sdf + row * w, w,
                            atlas_.begin() + static_cast<std::ptrdiff_t>((penY_ + row) * ATLAS_SIZE + penX_));
            }
            g.visible = true;
            // The field's offsets count down from the baseline while glyph boxes count up, hence
            // the signs: yoff -40 and height 48 give a top 40 pixels above the baseline and a
            // bottom 8 below it.
            g.min = {static_cast<float>(xoff) / BAKE_EM_PIXELS,
                     -static_cast<float>(yoff + h) / BAKE_EM_PIXELS};
            g.max = {static_cast<float>(xoff + w) / BAKE_EM_PIXELS,
                     -static_cast<float>(yoff) / BAKE_EM_PIXELS};
            // Atlas rows run top-down; the glyph's top edge is its first row.
            g.uvMin = {static_cast<float>(penX_) / ATLAS_SIZE, static_cast<float>(penY_) / ATLAS_SIZE};
            g.uvMax = {static_cast<float>(penX_ + w) / ATLAS_SIZE,
                       static_cast<float>(penY_ + h) / ATLAS_SIZE};
            penX_ += w + 1;
            shelf_ = std::max(shelf_, h);
            // Moves only when pixels were written, not for blank or undrawn characters.
            ++atlasVersion_;
        }
    }
    return glyphs_.emplace(c, g).first->second;
}

// A miss bakes, which changes shared members without a lock, so calls on one font must not overlap
// between threads.
const Font::Glyph& Font::GetGlyph(char32_t codepoint) const {
    static const Glyph NONE;
    if (!info_) return NONE;
    auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : Bake(codepoint);
}

void Font::Prebake(std::string_view utf8, int threads) const {
    if (!info_) return;
    // The characters not baked yet, each once; those the font lacks take the question mark's glyph
    // and are left to GetGlyph below.
    std::vector<char32_t> codepoints;
    std::vector<int> indices;
    for (const char32_t c : DecodeUtf8(utf8)) {
        if (glyphs_.count(c) != 0 || std::find(codepoints.begin(), codepoints.end(), c) != codepoints.end()) continue;
        const int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c));
        if (index == 0 && c != U' ') continue;
        codepoints.push_back(c);
        indices.push_back(index);
    }
    std::vector<Field> fields(codepoints.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The shared counter gives each index to one thread, which writes only that slot; the
        // vector is never resized meanwhile, so no lock is needed.
        for (std::size_t i = next++; i < fields.size(); i = next++) fields[i] = MakeField(indices[i]);
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), fields.size());
    // Counts from 1 because the caller works too: 4 threads for 2 fields start a single helper.
    for (std::size_t t = 1; t < wanted; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    // Placed after the joins and in text order, so the packing does not depend on which thread
    // finished first.
    for (std::size_t i = 0; i < codepoints.size(); ++i) Place(codepoints[i], indices[i], fields[i]);
    for (const char32_t c : DecodeUtf8(utf8)) GetGlyph(c);
}

std::string Font::PrintableAscii() {
    std::string text;
    for (char c = ' '; c <= '~'; ++c) text += c;
    return text;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!info_ || left > 0xFFFF || right > 0xFFFF) return 0.0f;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) *
           info_->emPerUnit;
}

float Font::MeasureWidth(std::string_view utf8, float fontSize) const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    // Goes through the whole layout, so measuring also bakes the characters it meets.
    return Layout(utf8, s).widest;
}

TextLayout Font::Layout(std::string_view utf8, const TextLayoutSettings& settings) const {
    TextLayout out;
    const float size = std::max(0.0f, settings.fontSize);
    const std::u32string text = DecodeUtf8(utf8);
    out.lineHeight = lineHeight_ * size * settings.lineSpacing;
    out.ascent = ascent_ * size;
    out.unitsPerAtlasPixel = size / BAKE_EM_PIXELS;

    // Break into lines: explicit newlines, and with wrapping the last space that keeps the line in
    // the box (a word wider than the box is broken between characters).
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const bool wrap = settings.wrap && settings.box.x > 0.0f;
    // Width of one character with the kerning to its successor. Breaking and placing both use it,
    // so the pen ends exactly at the measured line width.
    auto advanceOf = [&](std::size_t i) {
        float a = GetGlyph(text[i]).advance * size;
        if (i + 1 < text.size()) a += Kerning(text[i], text[i + 1]) * size;
        return a;
    };
    std::size_t lineStart = 0;
    // Runs once more when lineStart equals the length, so empty text and a trailing newline each
    // give an empty line. There is thus at least one line, which the size() - 1 below relies on.
    while (lineStart <= text.size()) {
        float width = 0.0f;
        std::size_t i = lineStart;
        std::size_t lastSpace = std::u32string::npos;
        float widthAtSpace = 0.0f;
        bool broke = false;
        for (; i < text.size(); ++i) {
            if (text[i] == U'\n') break;
            const float a = advanceOf(i);
            // In a box 100 wide, a line at 90 breaks before a character of 15. Spaces never cause
            // a break, and i > lineStart leaves at least one character on each line, without which
            // a very narrow box would loop forever.
            if (wrap && text[i] != U' ' && width + a > settings.box.x && i > lineStart) {
                if (lastSpace != std::u32string::npos) {
                    lines.push_back({lineStart, lastSpace, widthAtSpace});
                    // The space at the break belongs to neither line, and the width is the one
                    // measured before it.
                    lineStart = lastSpace + 1;
                } else {
                    lines.push_back({lineStart, i, width});
                    lineStart = i;
                }
                broke = true;
                break;
            }
            if (text[i] == U' ') {
                lastSpace = i;
                widthAtSpace = width;
            }
            width += a;
        }
        if (broke) continue;
        lines.push_back({lineStart, i, width});
        if (i >= text.size()) break;
        lineStart = i + 1;
    }

    out.lineCount = static_cast<int>(lines.size());
    out.height = out.lineHeight * static_cast<float>(lines.size() - 1) + (ascent_ - descent_) * size;
    // The alignment's number is row * 3 + column: 5 is column 2, row 1, the right edge at middle
    // height.
    const int col = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // First baseline: the block of lines sits at the top, middle or bottom of the box.
    float top = settings.box.y;
    // Heights count up from the box's bottom: for a box 100 high and text 40 high, top is 100, 70
    // or 40.
    if (row == 1) top = settings.box.y * 0.5f + out.height * 0.5f;
    if (row == 2) top = out.height;
    float baseline = top - ascent_ * size;
    for (const Line& line : lines) {
        out.widest = std::max(out.widest, line.width);
        float x = 0.0f;
        // A line wider than the box gets a negative x and sticks out equally on both sides.
        if (col == 1) x = (settings.box.x - line.width) * 0.5f;
        if (col == 2) x = settings.box.x - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = GetGlyph(text[i]);
            if (g.visible) {
                GlyphQuad q;
                q.min = {x + g.min.x * size, baseline + g.min.y * size};
                q.max = {x + g.max.x * size, baseline + g.max.y * size};
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                out.quads.push_back(q);
            }
            x += advanceOf(i);
        }
        // Overwritten by each line, so the caret ends after the last character of the last line.
        out.caret = {x, baseline};
        baseline -= out.lineHeight;
    }
    return out;
}

}  // namespace engine

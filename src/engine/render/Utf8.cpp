/*
 * Converts between UTF-8 bytes and code points. Decoding, validation, counting and removal of the
 * last character all go through DecodeOne, so they agree on what is malformed. It moves forward by
 * at least one byte per call, which is what ends the loops here. AppendUtf8 is the reverse
 * direction and EncodeUtf8 repeats it.
 */
#include "engine/render/Utf8.hpp"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one code point at `i`, advancing it; malformed input yields U+FFFD and advances one byte.
char32_t DecodeOne(std::string_view s, std::size_t& i, bool& ok) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    ok = true;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1Fu;
        // The smallest value that needs this length; anything lower is an overlong form, as C0 80
        // is for zero.
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0Fu;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        // A stray continuation byte, or a lead byte of F8 and above.
        ok = false;
        ++i;
        return REPLACEMENT;
    }
    // The last byte needed sits at i + extra. For a text of just E2 82 that is index 2 of size 2,
    // so it is cut short; one byte is skipped, 82 then fails by itself, and the result is two
    // U+FFFD.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ok = false;
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ok = false;
            ++i;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ok = false;
        ++i;
        return REPLACEMENT;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Enough for the worst case, since a code point takes at least one byte.
    out.reserve(text.size());
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i, ok));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range are written as U+FFFD, keeping the output
    // well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) {
        DecodeOne(text, i, ok);
        // Test after each call, because DecodeOne resets ok. The flag also tells a real U+FFFD in
        // the text from a malformed byte.
        if (!ok) return false;
    }
    return true;
}

std::size_t CodepointCount(std::string_view text) {
    std::size_t n = 0;
    bool ok = true;
    for (std::size_t i = 0; i < text.size(); ++n) DecodeOne(text, i, ok);
    return n;
}

bool PopLastCodepoint(std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text.size() - 1;
    // Step back over continuation bytes, at most three, to the lead byte.
    int steps = 0;
    while (i > 0 && steps < 3 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
        ++steps;
    }
    std::size_t probe = i;
    bool ok = true;
    DecodeOne(text, probe, ok);
    // The sequence must end exactly at the end of the text. For 'a' followed by a stray 80, the
    // step back lands on 'a', probe stops at 1 of 2, and only the stray byte goes.
    if (!ok || probe != text.size()) i = text.size() - 1;  // malformed tail: drop one byte
    text.erase(i);
    return true;
}

}  // namespace engine

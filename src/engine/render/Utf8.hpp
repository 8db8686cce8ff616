#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for typed text and labels. Malformed bytes decode to U+FFFD, never fail.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Number of code points (malformed bytes count one each).
std::size_t CodepointCount(std::string_view text);
// Removes the last code point; returns false on an empty string.
bool PopLastCodepoint(std::string& text);

}  // namespace engine

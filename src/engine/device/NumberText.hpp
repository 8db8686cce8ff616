#pragma once
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest decimal text that reads back to the same number, and exact reading of such text
// (the whole text, nothing before or after, nothing out of range). Where the C++ library has no
// floating-point to_chars/from_chars (the web build's), printf and strtod do the same work.

// The printf and strtod forms, compiled everywhere so that they are tested everywhere.
template <class T>
std::string ShortestTextByPrintf(T value) {
    char text[40];
    constexpr int MOST_DIGITS = sizeof(T) == sizeof(float) ? 9 : 17;  // always enough to read back
    for (int digits = 1; digits <= MOST_DIGITS; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
    }
    return text;
}

inline std::optional<double> ParseNumberByStrtod(std::string_view text) {
    // from_chars takes neither leading space nor a plus sign nor hexadecimal; strtod would.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxXpP") != text.npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

template <class T>
std::string ShortestText(T value) {
#if defined(__cpp_lib_to_chars)
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return written.ec == std::errc{} ? std::string(text, written.ptr) : std::string();
#else
    return ShortestTextByPrintf(value);
#endif
}

inline std::optional<double> ParseNumber(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return ParseNumberByStrtod(text);
#endif
}

}  // namespace engine

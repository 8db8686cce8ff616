#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest decimal text that reads back to the same number, and exact reading of such text
// (the whole text, nothing before or after). Where the C++ library has no floating-point
// to_chars/from_chars (the web build's), printf and strtod do the same work.
template <class T>
std::string ShortestText(T value) {
    char text[40];
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(text, text + sizeof text, value);
    return written.ec == std::errc{} ? std::string(text, written.ptr) : std::string();
#else
    constexpr int MOST_DIGITS = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= MOST_DIGITS; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double back = std::strtod(text, nullptr);
        if (static_cast<T>(back) == value || digits == MOST_DIGITS) break;
    }
    return text;
#endif
}

inline std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#else
    // from_chars takes neither leading space nor a plus sign nor hexadecimal; strtod would.
    if (text.empty() || text.front() == ' ' || text.front() == '+' || text.find_first_of("xX") != text.npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
#endif
    return value;
}

}  // namespace engine

#pragma once
#include <string>
#include <vector>

namespace huck_test {

// The lines (a loader's error list, say) one after another, each ended by a newline: a readable
// failure message.
inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

}  // namespace huck_test

#pragma once
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace huck {

// Walks one content file and stops at its first fault with an `Error` (an exception type built from
// a message) that names the file, the member and the fault. The outfit colour and championship
// readers build on it; each adds the members of its own records.
template <class Error>
class StrictContentReader {
public:
    using Json = nlohmann::ordered_json;

    explicit StrictContentReader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& member, const std::string& what) const {
        throw Error(source_ + ": " + (member.empty() ? "(top level)" : member) + ": " + what);
    }

    // Unknown members are typos in designer data; the message lists the known ones.
    void CheckMembers(const Json& object, const std::string& member,
                      std::initializer_list<const char*> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
                continue;
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(Join(member, it.key()), "unknown member (known members: " + list + ")");
        }
    }

    static std::string Join(const std::string& parent, const std::string& child) {
        return parent.empty() ? child : parent + "." + child;
    }
    static std::string Index(const std::string& parent, std::size_t i) {
        return parent + "[" + std::to_string(i) + "]";
    }
    // A value as it reads in a message, cut short when long.
    static std::string Describe(const Json& value) {
        std::string text = value.dump();
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return text;
    }

    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components from 0 to 1.
    glm::vec4 Colour(const Json& value, const std::string& member) const {
        if (value.is_string()) return HexColour(value.template get<std::string>(), member);
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            Fail(member, "must be \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers, found " +
                             Describe(value));
        glm::vec4 colour(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& c = value[i];
            if (!c.is_number()) Fail(Index(member, i), "must be a number, found " + Describe(c));
            const double v = c.template get<double>();
            if (!(v >= 0.0 && v <= 1.0)) Fail(Index(member, i), "must be from 0 to 1, found " + c.dump());
            colour[static_cast<int>(i)] = static_cast<float>(v);
        }
        return colour;
    }

private:
    glm::vec4 HexColour(const std::string& text, const std::string& member) const {
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             std::all_of(text.begin() + 1, text.end(), [](char c) {
                                 return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                             });
        if (!shapeOk) Fail(member, "must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        glm::vec4 colour(1.0f);
        for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
            const int byte = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
            colour[static_cast<int>(i)] = static_cast<float>(byte) / 255.0f;
        }
        return colour;
    }

    std::string source_;
};

}  // namespace huck

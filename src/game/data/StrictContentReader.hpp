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
    // A value as it reads in a message, cut short when long. Only the part the message shows is
    // written out, so a value nested a million deep is described without a million-deep walk.
    static std::string Describe(const Json& value) {
        std::string text;
        AppendCompact(value, text, DESCRIBED_LENGTH + 1);
        if (text.size() > DESCRIBED_LENGTH) text = text.substr(0, DESCRIBED_LENGTH - 3) + "...";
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
    static constexpr std::size_t DESCRIBED_LENGTH = 40;

    // Appends the value's compact JSON text (as dump() writes it) to `text`, stopping once `text`
    // holds `limit` characters. Every level opens with a bracket, so the walk is at most `limit` deep.
    static void AppendCompact(const Json& value, std::string& text, std::size_t limit) {
        if (!value.is_structured()) {
            text += value.dump();
            return;
        }
        const bool object = value.is_object();
        text += object ? '{' : '[';
        for (auto it = value.begin(); it != value.end() && text.size() < limit; ++it) {
            if (it != value.begin()) text += ',';
            if (object) text += Json(it.key()).dump() + ':';
            AppendCompact(*it, text, limit);
        }
        text += object ? '}' : ']';
    }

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

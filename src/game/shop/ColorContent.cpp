#include "game/shop/ColorContent.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace huck {
namespace {

using Json = nlohmann::ordered_json;

std::string Describe(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string Index(const std::string& member, std::size_t i) { return member + "[" + std::to_string(i) + "]"; }

// Turns every fault of one file into an error naming the file and the member.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& member, const std::string& what) const {
        throw ColorContentError(source_ + ": " + (member.empty() ? "(top level)" : member) + ": " + what);
    }

    void CheckMembers(const Json& object, const std::string& member,
                      const std::vector<std::string>& known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
            std::string list;
            for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
            Fail(member.empty() ? it.key() : member + "." + it.key(),
                 "unknown member (known members: " + list + ")");
        }
    }

    const Json& Member(const Json& object, const std::string& parent, const char* name) const {
        const std::string member = parent.empty() ? name : parent + "." + name;
        if (!object.contains(name)) Fail(member, "is missing");
        return object[name];
    }

    glm::vec4 Colour(const Json& value, const std::string& member) const {
        if (value.is_string()) return Hex(value.get<std::string>(), member);
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            Fail(member, "must be \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers, found " +
                             Describe(value));
        glm::vec4 colour(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& c = value[i];
            if (!c.is_number()) Fail(Index(member, i), "must be a number, found " + Describe(c));
            const double v = c.get<double>();
            if (!(v >= 0.0 && v <= 1.0)) Fail(Index(member, i), "must be from 0 to 1, found " + c.dump());
            colour[static_cast<int>(i)] = static_cast<float>(v);
        }
        return colour;
    }

    std::vector<ColorContainer> List(const Json& value, const std::string& member) const {
        if (!value.is_array()) Fail(member, "must be an array, found " + std::string(value.type_name()));
        if (value.size() < static_cast<std::size_t>(ColorContent::MIN_RECORDS))
            Fail(member, "must hold at least " + std::to_string(ColorContent::MIN_RECORDS) +
                             " records, found " + std::to_string(value.size()));
        std::vector<ColorContainer> out;
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) out.push_back(Record(value[i], Index(member, i)));
        return out;
    }

private:
    ColorContainer Record(const Json& object, const std::string& member) const {
        if (!object.is_object()) Fail(member, "must be an object, found " + std::string(object.type_name()));
        CheckMembers(object, member, {"colors", "bodyColor", "flagColor", "flagTextColor"});
        ColorContainer record;
        const Json& colors = Member(object, member, "colors");
        const std::string colorsMember = member + ".colors";
        if (!colors.is_array())
            Fail(colorsMember, "must be an array, found " + std::string(colors.type_name()));
        if (colors.empty()) Fail(colorsMember, "must not be empty");
        for (std::size_t i = 0; i < colors.size(); ++i)
            record.colors.push_back(Colour(colors[i], Index(colorsMember, i)));
        record.bodyColor = Colour(Member(object, member, "bodyColor"), member + ".bodyColor");
        record.flagColor = Colour(Member(object, member, "flagColor"), member + ".flagColor");
        record.flagTextColor = Colour(Member(object, member, "flagTextColor"), member + ".flagTextColor");
        return record;
    }

    glm::vec4 Hex(const std::string& text, const std::string& member) const {
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             std::all_of(text.begin() + 1, text.end(), [](char c) {
                                 return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                             });
        if (!shapeOk) Fail(member, "must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        glm::vec4 colour(1.0f);
        for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i)
            colour[static_cast<int>(i)] =
                static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
        return colour;
    }

    std::string source_;
};

}  // namespace

OutfitColors ColorContent::Parse(const Json& doc, const std::string& source) {
    const Reader r(source);
    if (!doc.is_object()) r.Fail("", "must be an object, found " + std::string(doc.type_name()));
    r.CheckMembers(doc, "", {"colorContainers", "opponentColorContainers"});
    OutfitColors colors;
    colors.colorContainers = r.List(r.Member(doc, "", "colorContainers"), "colorContainers");
    colors.opponentColorContainers =
        r.List(r.Member(doc, "", "opponentColorContainers"), "opponentColorContainers");
    // The opponent list is indexed with the indices of the player list.
    if (colors.opponentColorContainers.size() < colors.colorContainers.size())
        r.Fail("opponentColorContainers", "must hold at least as many records as colorContainers (" +
                                              std::to_string(colors.colorContainers.size()) + "), found " +
                                              std::to_string(colors.opponentColorContainers.size()));
    return colors;
}

OutfitColors ColorContent::LoadFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ColorContentError(source + ": (top level): cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw ColorContentError(source + ": (top level): is not valid JSON: " + e.what());
    }
    return Parse(doc, source);
}

std::filesystem::path ColorContent::DefaultFile() {
    return std::filesystem::path(HUCK_ASSETS_DIR) / "outfits" / "outfit_colors.json";
}

}  // namespace huck

/*
 * Turns JSON text into the two outfit colour lists and gives up at the first fault it meets.
 * LoadFile reads the whole file and parses it, then Parse checks the top-level object and passes
 * each array to the Reader. The Reader goes down from list to record to colour and extends the
 * member path at each level, so a message can point at the exact entry. Code after a Fail call
 * relies on that call not returning.
 */
#include "game/shop/ColorContent.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/data/StrictContentReader.hpp"

namespace huck {
namespace {

using Json = nlohmann::ordered_json;

// Turns every fault of one file into an error naming the file and the member.
class Reader : public StrictContentReader<ColorContentError> {
public:
    using StrictContentReader::StrictContentReader;

    // The object is const, so operator[] cannot add a missing key; looking one up is undefined,
    // which is why the contains test comes first.
    const Json& Member(const Json& object, const std::string& parent, const char* name) const {
        if (!object.contains(name)) Fail(Join(parent, name), "is missing");
        return object[name];
    }

    std::vector<ColorContainer> List(const Json& value, const std::string& member) const {
        // The type is tested before the size because size() also answers for other JSON values: an
        // object gives its member count, a string gives 1.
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
        // One colour fails here and two pass. Further entries are kept too, since the loop below
        // copies the whole array.
        if (colors.size() < static_cast<std::size_t>(ColorContent::COLORS_PER_RECORD))
            Fail(colorsMember, "must hold at least " + std::to_string(ColorContent::COLORS_PER_RECORD) +
                                   " colours (a garment's main colour and trim), found " +
                                   std::to_string(colors.size()));
        for (std::size_t i = 0; i < colors.size(); ++i)
            record.colors.push_back(Colour(colors[i], Index(colorsMember, i)));
        record.bodyColor = Colour(Member(object, member, "bodyColor"), member + ".bodyColor");
        record.flagColor = Colour(Member(object, member, "flagColor"), member + ".flagColor");
        record.flagTextColor = Colour(Member(object, member, "flagTextColor"), member + ".flagTextColor");
        return record;
    }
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
    // From here on an index valid for the player list is valid for the opponent list too: with 12
    // player records, 11 opponent records fail and 12 or more pass.
    return colors;
}

OutfitColors ColorContent::LoadFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ColorContentError(source + ": (top level): cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    Json doc;
    // Only the JSON parser's exceptions are reworded here. Parse runs after the try block and puts
    // the file name into its messages through `source`.
    try {
        doc = Json::parse(text.str());
    } catch (const Json::exception& e) {
        throw ColorContentError(source + ": (top level): is not valid JSON: " + e.what());
    }
    return Parse(doc, source);
}

std::filesystem::path ColorContent::DefaultFile(const std::filesystem::path& assets) {
    return assets / "outfits" / "outfit_colors.json";
}

}  // namespace huck

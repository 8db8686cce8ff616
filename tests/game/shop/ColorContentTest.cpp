// The outfit colour lists: the shipped file and the faults a broken file is stopped with.
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Json.hpp"
#include "game/shop/ColorContent.hpp"

using namespace huck;

namespace {

using Json = nlohmann::ordered_json;

// Gives one complete record that mixes the colour spellings the tests read back: six-digit hex,
// eight-digit hex with alpha, three components and four. Each call parses a new document, so a
// test can damage its copy without touching another.
Json Record() {
    return Json::parse(R"({"colors":["#FF0000",[0,0.5,1]],"bodyColor":"#00FF00","flagColor":"#0000FFFF",
                          "flagTextColor":[1,1,1,1]})");
}

// Builds a document with the given number of records in each list. Nine and nine is the shortest
// pair the parser accepts, so the tests start from Lists(9, 9) and change one thing.
Json Lists(int players, int opponents) {
    Json doc = Json::object();
    doc["colorContainers"] = Json::array();
    doc["opponentColorContainers"] = Json::array();
    for (int i = 0; i < players; ++i) doc["colorContainers"].push_back(Record());
    for (int i = 0; i < opponents; ++i) doc["opponentColorContainers"].push_back(Record());
    return doc;
}

TEST(ColorContent, ShippedListsAreLongEnoughForEveryShopItem) {
    const OutfitColors colors = ColorContent::LoadFile(ColorContent::DefaultFile(HUCK_ASSETS_DIR));
    EXPECT_GE(colors.colorContainers.size(), static_cast<std::size_t>(ColorContent::MIN_RECORDS));
    EXPECT_GE(colors.opponentColorContainers.size(), colors.colorContainers.size());
}

TEST(ColorContent, ColoursReadAsHexOrComponents) {
    const OutfitColors colors = ColorContent::Parse(Lists(9, 9), "colors.json");
    const ColorContainer& first = colors.colorContainers[0];
    ASSERT_EQ(first.colors.size(), 2u);
    // Six hex digits carry no alpha, so it reads as 1.
    EXPECT_EQ(first.colors[0], glm::vec4(1, 0, 0, 1));
    // Three components also get alpha 1; the zero, half and one pass through unscaled.
    EXPECT_EQ(first.colors[1], glm::vec4(0, 0.5f, 1, 1));
    // With eight digits the last pair is alpha: 00 00 FF FF gives blue 1 and alpha 1.
    EXPECT_EQ(first.flagColor, glm::vec4(0, 0, 1, 1));
}

TEST(ColorContent, FaultsNameTheFileAndTheMember) {
    struct Case {
        const char* name;
        Json doc;
        const char* message;
    };
    // Every document below begins valid and is spoiled in one place, so the reported fault can
    // only be the intended one.
    Json missing = Lists(9, 9);
    missing["colorContainers"][4].erase("bodyColor");
    Json badColour = Lists(9, 9);
    badColour["opponentColorContainers"][2]["colors"][1] = "red";
    Json outOfRange = Lists(9, 9);
    // Only the middle value leaves the range, so the message has to point at component [1], not
    // just at flagColor.
    outOfRange["colorContainers"][0]["flagColor"] = Json::array({1, 2, 0});
    Json unknown = Lists(9, 9);
    // The correctly spelled bodyColor stays in place. Without it the record would also lack a
    // required member, and the case could no longer tell the two faults apart.
    unknown["colorContainers"][1]["bodyColour"] = "#FFFFFF";
    Json emptyColors = Lists(9, 9);
    emptyColors["colorContainers"][3]["colors"] = Json::array();
    Json oneColour = Lists(9, 9);
    // Removing index 1 leaves a single colour, so the list passes the empty check and fails on the
    // minimum of two.
    oneColour["opponentColorContainers"][6]["colors"].erase(1);
    // The two length cases differ: 8 and 9 breaks the fixed minimum of 9, while 10 and 9 meets
    // that minimum in both lists and fails only because the opponent list is shorter than the
    // other.
    const Case cases[] = {
        {"missing member", missing, "colors.json: colorContainers[4].bodyColor: is missing"},
        {"bad colour", badColour, "colors.json: opponentColorContainers[2].colors[1]: must be \"#RRGGBB\""},
        {"component out of range", outOfRange,
         "colors.json: colorContainers[0].flagColor[1]: must be from 0 to 1"},
        {"unknown member", unknown, "colors.json: colorContainers[1].bodyColour: unknown member"},
        {"no garment colours", emptyColors, "colors.json: colorContainers[3].colors: must not be empty"},
        {"no trim colour", oneColour,
         "colors.json: opponentColorContainers[6].colors: must hold at least 2 colours"},
        {"short list", Lists(8, 9), "colors.json: colorContainers: must hold at least 9 records, found 8"},
        {"opponent list shorter", Lists(10, 9),
         "colors.json: opponentColorContainers: must hold at least as many records as colorContainers (10)"},
        {"not an object", Json::array(), "colors.json: (top level): must be an object"},
    };
    for (const Case& c : cases) {
        try {
            ColorContent::Parse(c.doc, "colors.json");
            // Reached only when Parse returns normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ColorContentError& e) {
            // Looks for the text anywhere in what(), so wording around the path and the fault may
            // change without breaking the cases.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(ColorContent, UnreadableFileIsNamed) {
    try {
        ColorContent::LoadFile("/nonexistent/outfit_colors.json");
        ADD_FAILURE() << "accepted";
    } catch (const ColorContentError& e) {
        // A file that cannot be opened is reported as ColorContentError too, in the same "file:
        // member: fault" shape, with (top level) in the member's place.
        EXPECT_NE(
            std::string(e.what()).find("/nonexistent/outfit_colors.json: (top level): cannot be opened"),
            std::string::npos);
    }
}

}  // namespace

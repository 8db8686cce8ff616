/*
 * Checks how level templates are read from JSON, first on a tiny level built in code and then on
 * the shipped files. Tests of the parser start from the valid tiny level, change one thing and
 * look at the parsed result or at the collected error messages. The last test loads the shipped
 * level list, parses each file it names and measures the layouts against the design limits.
 * Parsing adds its messages to a list given by the caller and returns an empty optional on
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/playfield/ContentJson.hpp"
#include "game/playfield/LevelContent.hpp"
#include "support/JoinedLines.hpp"

using namespace huck;
using nlohmann::json;

namespace {

constexpr int ZONES = 10;

// Builds the smallest level that parses: ten zones, each with a teammate and one running opponent.
// Tests rely on the names z0 to z9 and on zonesToSpawn listing them in order.
json ValidLevel() {
    json zones = json::object();
    json points = json::array();
    json toSpawn = json::array();
    for (int i = 0; i < ZONES; ++i) {
        const std::string name = "z" + std::to_string(i);
        zones[name] = {{"stickman", {{"position", {0, 0, 0}}}},
                       {"opponents", json::array({{{"position", {0, 0, 4}}, {"isRunner", true}}})}};
        // Spawn points switch sides and lie 9 apart along z: point 3 is at x = 3, z = 27, which a
        // test below reads back.
        points.push_back({{"position", {i % 2 ? 3.0 : -3.0, 0.0, 9.0 * i}}});
        toSpawn.push_back(name);
    }
    return {{"name", "tiny"},
            {"zones", zones},
            {"zonesSpawnPoints", points},
            {"zonesToSpawn", toSpawn},
            {"fireworksSpawnPoints", json::array({{{"position", {0, 0, 90}}}})}};
}

// Returns an empty level when parsing fails, because an ASSERT cannot be used in a function with a
// result. The caller's check for ten spawn points then stops the test before any zone is indexed.
LevelContent LoadShipped(const std::string& file) {
    json j;
    std::string error;
    EXPECT_TRUE(ReadJsonFile(std::string(HUCK_ASSETS_DIR) + "/levels/" + file, j, error)) << error;
    std::vector<std::string> errors;
    auto level = ParseLevelContent(j, file, ZONES, errors);
    EXPECT_TRUE(level.has_value()) << huck_test::JoinedLines(errors);
    return level.value_or(LevelContent{});
}

}  // namespace

TEST(LevelContent, ValidTemplateReadsFlagsPlacementsAndDefaults) {
    std::vector<std::string> errors;
    json j = ValidLevel();
    // Zone z2 gets a second opponent with its own rotation and active flag, while the first one
    // keeps the defaults, so both can be compared in one zone.
    j["zones"]["z2"]["opponents"].push_back(
        {{"position", {1, 0, 2}}, {"isSideStepLeft", true}, {"active", false}, {"rotation", {0, 90, 0}}});
    auto level = ParseLevelContent(j, "tiny.json", ZONES, errors);
    ASSERT_TRUE(level) << huck_test::JoinedLines(errors);
    EXPECT_EQ(level->name, "tiny");
    ASSERT_EQ(level->zonesSpawnPoints.size(), 10u);
    EXPECT_FLOAT_EQ(level->zonesSpawnPoints[3].position.z, 27.0f);
    const ZoneContent& z2 = level->zones.at("z2");
    ASSERT_EQ(z2.opponents.size(), 2u);
    EXPECT_TRUE(z2.opponents[0].isRunner);
    // The first opponent gives no rotation in the JSON, and 180 degrees about y is the default.
    EXPECT_FLOAT_EQ(z2.opponents[0].placement.rotation.y, 180.0f);  // faces the thrower unless told
    EXPECT_TRUE(z2.opponents[1].isSideStepLeft);
    EXPECT_FALSE(z2.opponents[1].active);
    EXPECT_FLOAT_EQ(z2.opponents[1].placement.rotation.y, 90.0f);
}

TEST(LevelContent, InvalidTemplatesAreRejectedWithTheTemplateNamed) {
    struct Case {
        const char* what;
        void (*spoil)(json&);
        const char* expected;  // part of the message
    };
    // Each entry breaks a single rule, apart from the zone count, so the expected text can only
    // come from that rule.
    const Case cases[] = {
        {"fewer zone templates than spawn points", [](json& j) { j["zonesToSpawn"].erase(9); },
         "fewer than the 10 zonesSpawnPoints"},
        {"zone without a teammate", [](json& j) { j["zones"]["z4"].erase("stickman"); },
         "zones.z4: the zone has no teammate"},
        {"zone template name unknown", [](json& j) { j["zonesToSpawn"][2] = "nowhere"; }, "'nowhere'"},
        {"wrong zone count",
         [](json& j) {
             // Both lists lose their last entry. Shortening zonesToSpawn alone would trip the
             // check for fewer templates than spawn points, as in the first case, and not the zone
             // count.
             j["zonesSpawnPoints"].erase(9);
             j["zonesToSpawn"].erase(9);
         },
         "holds 9 zones; every level has 10"},
        {"position not a vector", [](json& j) { j["zonesSpawnPoints"][1]["position"] = "far"; },
         "zonesSpawnPoints[1].position: three numbers"},
        {"flag not a bool", [](json& j) { j["zones"]["z0"]["opponents"][0]["isRunner"] = 1; },
         "zones.z0.opponents[0].isRunner"},
        {"unknown obstacle shape",
         [](json& j) {
             // The obstacle is complete except for its shape name, so position and size cannot be
             // what gets rejected.
             j["zones"]["z1"]["obstacles"] =
                 json::array({{{"shape", "pyramid"}, {"position", {0, 0, 1}}, {"size", {1, 1, 1}}}});
         },
         "'pyramid' is not one of"},
    };
    for (const Case& c : cases) {
        // Every case spoils its own new copy, so the damage does not add up from one case to the
        // next.
        json j = ValidLevel();
        c.spoil(j);
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseLevelContent(j, "tiny.json", ZONES, errors)) << c.what;
        const std::string all = huck_test::JoinedLines(errors);
        EXPECT_NE(all.find("level template 'tiny' (tiny.json)"), std::string::npos) << c.what << "\n" << all;
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << "\n" << all;
    }
}

TEST(LevelContent, NonObjectFilesAndBrokenJsonAreReported) {
    std::vector<std::string> errors;
    // A top-level array has no name to report, so the single message has to point to the file.
    EXPECT_FALSE(ParseLevelContent(json::array(), "list.json", ZONES, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("list.json"), std::string::npos);
    json j;
    std::string error;
    EXPECT_FALSE(ReadJsonFile(std::string(HUCK_TEST_DIR) + "/no/such/level.json", j, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

// The shipped templates: ten zones each, teammates alternating across the field at throw distances
// of about 6 to 16, stronger defence in the ordinary templates, obstacles in some of them.
TEST(LevelContent, ShippedTemplatesFollowTheLevelDesignRules) {
    json listJson;
    std::string error;
    ASSERT_TRUE(ReadJsonFile(std::string(HUCK_ASSETS_DIR) + "/levels/levels.json", listJson, error)) << error;
    std::vector<std::string> errors;
    auto list = ParseLevelList(listJson, "levels.json", errors);
    ASSERT_TRUE(list) << huck_test::JoinedLines(errors);
    // The averages further down divide by these counts, 3 and 7, so a change in the list must stop
    // the test here.
    ASSERT_EQ(list->easyLevelPrefabs.size(), 3u);
    ASSERT_EQ(list->levelPrefabs.size(), 7u);

    // Returns the number of defenders and hands back the moving ones through the reference. It
    // walks zonesToSpawn, not the zone map, so a template used for two zones counts twice and an
    // unused one not at all.
    auto defenders = [](const LevelContent& level, float& runnersAndSteppers) {
        float all = 0;
        runnersAndSteppers = 0;
        for (const auto& name : level.zonesToSpawn)
            for (const auto& o : level.zones.at(name).opponents) {
                ++all;
                if (o.isRunner || o.isSideStepLeft || o.isSideStepRight) ++runnersAndSteppers;
            }
        return all;
    };
    float easyDefenders = 0, easyMoving = 0, ordinaryDefenders = 0, ordinaryMoving = 0;
    int withObstacles = 0;
    // Shortest and longest are gathered over all files together, easy and ordinary alike.
    float shortest = 1e9f, longest = 0;
    for (bool easy : {true, false}) {
        for (const auto& file : easy ? list->easyLevelPrefabs : list->levelPrefabs) {
            const LevelContent level = LoadShipped(file);
            ASSERT_EQ(level.zonesSpawnPoints.size(), 10u) << file;
            EXPECT_FALSE(level.fireworksSpawnPoints.empty()) << file;
            // Ten zones make nine neighbouring pairs, hence the limit of i + 1.
            for (int i = 0; i + 1 < ZONES; ++i) {
                const glm::vec3 a = level.zonesSpawnPoints[i].position,
                                b = level.zonesSpawnPoints[i + 1].position;
                // Throw distance is measured on the ground; height differences are left out.
                const float d = std::hypot(b.x - a.x, b.z - a.z);
                shortest = std::min(shortest, d);
                longest = std::max(longest, d);
                EXPECT_GT(b.z, a.z) << file << " zone " << i + 1 << " lies along +z";
                // The last pair, zones 8 and 9, is exempt: the finish zone may lie on either side
                // or on the centre line.
                if (i + 1 < ZONES - 1) {
                    // A negative product means that the two points lie on opposite sides of x = 0;
                    // a point on the line itself fails.
                    EXPECT_LT(a.x * b.x, 0.0f) << file << " zones " << i << "-" << i + 1 << " alternate";
                }
            }
            bool obstacles = false;
            for (const auto& name : level.zonesToSpawn) obstacles |= !level.zones.at(name).obstacles.empty();
            withObstacles += obstacles;
            float moving = 0;
            // The totals below are divided by the number of templates of their kind, so the sums
            // become averages per level and three easy levels compare fairly with seven ordinary
            // ones.
            const float all = defenders(level, moving);
            (easy ? easyDefenders : ordinaryDefenders) += all / (easy ? 3.0f : 7.0f);
            (easy ? easyMoving : ordinaryMoving) += moving / (easy ? 3.0f : 7.0f);
            if (easy) {
                EXPECT_FALSE(obstacles) << file;
            }
        }
    }
    // The extremes are bounded from both sides: no throw may leave the range, and the templates
    // together must also use it, with one throw of at most 7 and one of at least 14.5.
    EXPECT_GE(shortest, 5.5f);
    EXPECT_LE(shortest, 7.0f);
    EXPECT_LE(longest, 16.5f);
    EXPECT_GE(longest, 14.5f);
    // If the easy levels averaged 10 defenders, the ordinary ones would need more than 18.
    EXPECT_GT(ordinaryDefenders, 1.8f * easyDefenders);
    EXPECT_GT(ordinaryMoving, 2.0f * easyMoving);
    EXPECT_GE(withObstacles, 3);
}

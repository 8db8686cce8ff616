/*
 * Checks that the camera content loader accepts a good folder and reports a bad one by file and
 * member. The fixture holds the content as JSON in memory; a test edits that JSON, and Load writes
 * it to a fresh temporary folder and runs the real loader on it. Faults that JSON values cannot
 * express, such as broken syntax, are written straight over a file after Load has laid down good
 * ones. The last test leaves the fixture aside and loads the game's own assets.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/camera/CameraContent.hpp"
#include "support/JoinedLines.hpp"

using nlohmann::json;

namespace {

// A camera content folder in a temporary directory, valid until a test spoils one file.
class CameraContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place with a unique ending, so the pattern must
        // be a writable string, and it holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "huck-camera-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directories(folder + "/profiles");
        // Valid on purpose in every member, so that a spoiled copy has just one fault. "ordinary"
        // is named twice to test sharing, and the overrides hold one number and one vector to fill
        // both override lists.
        camera = json::parse(R"({
            "cameraAimPos": [0, 14, -9], "cameraAimRot": [50, 0, 0], "rigidbodyDrag": 2,
            "OrdinarCamProfile": "ordinary", "FinalCamProfileLeft": "left", "FinalCamProfileRight": "right",
            "FinalCamProfileMiddle": "ordinary", "FeverCamProfile": ["f1", "f2", "f3"],
            "overrides": { "lookAtDelay": 0.25, "cameraFrisbeeLookAtOffsetGeneral": [0, 0, 4] } })");
        for (const char* name : {"ordinary", "left", "right", "f1", "f2", "f3"})
            profiles[name] = json::parse(
                R"({ "cameraFrisbeeFollowPos": [0, 6, -9], "followFrisbeeLookAtCoeffMax": 0.3 })");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes every file anew on each call, so edits to the members take effect only through here.
    // Each stream is a temporary that closes at the end of its statement, which puts the text on
    // disk before the loader reads it. A profile dropped from the map would still leave its
    // earlier file behind.
    std::optional<huck::CameraContent> Load(std::vector<std::string>& errors) {
        std::ofstream(folder + "/camera.json") << camera.dump(2);
        for (const auto& [name, profile] : profiles)
            std::ofstream(folder + "/profiles/" + name + ".json") << profile.dump(2);
        return huck::LoadCameraContent(folder, 3, errors);
    }

    std::string folder;
    json camera;
    std::map<std::string, json> profiles;
};

}  // namespace

TEST_F(CameraContentFiles, ValidFilesGiveSharedPresetsAndOverrides) {
    std::vector<std::string> errors;
    auto content = Load(errors);
    ASSERT_TRUE(content) << huck_test::JoinedLines(errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(content->OrdinarCamProfile, content->FinalCamProfileMiddle);  // one name, one preset
    ASSERT_EQ(3u, content->FeverCamProfile.size());
    EXPECT_FLOAT_EQ(0.3f, content->FeverCamProfile[2]->followFrisbeeLookAtCoeffMax);
    EXPECT_FLOAT_EQ(65.0f, content->FeverCamProfile[2]->cameraFollowSpeed);  // missing member: default

    ASSERT_EQ(1u, content->floatOverrides.size());
    EXPECT_EQ("lookAtDelay", content->floatOverrides[0].first);
    EXPECT_FLOAT_EQ(0.25f, content->floatOverrides[0].second);
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(1u, content->vectorOverrides.size());
    EXPECT_EQ(glm::vec3(0, 0, 4), content->vectorOverrides[0].second);
}

TEST_F(CameraContentFiles, EachFaultNamesTheFileAndTheMember) {
    struct Case {
        const char* what;
        std::function<void(json& camera, std::map<std::string, json>& profiles)> spoil;
        // Relative to the content folder; the check puts the folder in front.
        std::string file;
        // Empty when the fault concerns a whole file, as with the missing preset; the member check
        // is then skipped.
        std::string member;
    };
    // Members inside others are expected by their path: entry 1 of the fever list as
    // FeverCamProfile[1], an override as overrides.cameraFov.
    const std::vector<Case> cases = {
        {"unknown preset member", [](json&, auto& p) { p["f2"]["cameraFollowSped"] = 60; },
         "profiles/f2.json", "cameraFollowSped"},
        {"look-at cap above 1", [](json&, auto& p) { p["left"]["followFrisbeeLookAtCoeffMax"] = 1.5; },
         "profiles/left.json", "followFrisbeeLookAtCoeffMax"},
        {"follow speed of zero", [](json&, auto& p) { p["right"]["cameraFollowSpeed"] = 0; },
         "profiles/right.json", "cameraFollowSpeed"},
        {"follow offset below the disc",
         [](json&, auto& p) {
             p["ordinary"]["cameraFrisbeeFollowPos"] = json::array({0, -2, -9});
         },
         "profiles/ordinary.json", "cameraFrisbeeFollowPos"},
        {"vector of two",
         [](json&, auto& p) {
             p["f1"]["cameraFrisbeeFollowPos"] = json::array({0, 2});
         },
         "profiles/f1.json", "cameraFrisbeeFollowPos"},
        {"missing preset file", [](json& c, auto&) { c["FinalCamProfileLeft"] = "nowhere"; },
         "profiles/nowhere.json", ""},
        {"preset name with a path", [](json& c, auto&) { c["OrdinarCamProfile"] = "../camera"; },
         "camera.json", "OrdinarCamProfile"},
        {"too few fever presets",
         [](json& c, auto&) {
             // The file for f3 is still written, so only the length of the list is wrong.
             c["FeverCamProfile"] = json::array({"f1", "f2"});
         },
         "camera.json", "FeverCamProfile"},
        {"fever entry not a name", [](json& c, auto&) { c["FeverCamProfile"][1] = 7; }, "camera.json",
         "FeverCamProfile[1]"},
        {"aim looking up",
         [](json& c, auto&) {
             c["cameraAimRot"] = json::array({-20, 0, 0});
         },
         "camera.json", "cameraAimRot"},
        {"aim in front",
         [](json& c, auto&) {
             c["cameraAimPos"] = json::array({0, 14, 3});
         },
         "camera.json", "cameraAimPos"},
        {"missing drag", [](json& c, auto&) { c.erase("rigidbodyDrag"); }, "camera.json", "rigidbodyDrag"},
        {"unknown override", [](json& c, auto&) { c["overrides"]["cameraFov"] = 70; }, "camera.json",
         "overrides.cameraFov"},
        {"override out of range", [](json& c, auto&) { c["overrides"]["followStickmanLerpCoeff"] = 2; },
         "camera.json", "overrides.followStickmanLerpCoeff"},
        {"override of the wrong type", [](json& c, auto&) { c["overrides"]["cameraWinPos"] = "high"; },
         "camera.json", "overrides.cameraWinPos"},
        {"text for a number", [](json& c, auto&) { c["rigidbodyDrag"] = "2"; }, "camera.json",
         "rigidbodyDrag"},
    };
    // Each case edits the fixture's JSON in place, so it starts from these copies; otherwise the
    // faults would pile up and a later case could fail for an earlier reason.
    const json goodCamera = camera;
    const auto goodProfiles = profiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = goodCamera;
        profiles = goodProfiles;
        c.spoil(camera, profiles);
        std::vector<std::string> errors;
        EXPECT_FALSE(Load(errors));
        const std::string all = huck_test::JoinedLines(errors);
        EXPECT_NE(std::string::npos, all.find(folder + "/" + c.file)) << all;
        if (!c.member.empty()) {
            // The quotes make the whole name match: 'FeverCamProfile' is not found in a message
            // about 'FeverCamProfile[1]'.
            EXPECT_NE(std::string::npos, all.find("'" + c.member + "'")) << all;
        }
    }
}

TEST_F(CameraContentFiles, FilesThatAreNotJsonObjectsAreReported) {
    std::vector<std::string> errors;
    // Lays down valid files and should add no error, so the three faults below account for the
    // whole list.
    Load(errors);
    std::ofstream(folder + "/camera.json") << "{ not json";
    EXPECT_FALSE(huck::LoadCameraContent(folder, 3, errors));
    // This parses as JSON, but its top level is an array, so it gets past the syntax check and
    // must fail on its shape.
    std::ofstream(folder + "/camera.json") << "[1, 2]";
    EXPECT_FALSE(huck::LoadCameraContent(folder, 3, errors));
    EXPECT_FALSE(huck::LoadCameraContent(folder + "/missing", 3, errors));
    // All calls share one list, so the loader must append, with one message for each failed load;
    // the indexes below follow the order of the calls.
    ASSERT_EQ(3u, errors.size()) << huck_test::JoinedLines(errors);
    EXPECT_NE(std::string::npos, errors[0].find("not valid JSON"));
    EXPECT_NE(std::string::npos, errors[1].find("top level"));
    EXPECT_NE(std::string::npos, errors[2].find("cannot be opened"));
}

// Reads the assets where they lie and writes nothing, so a bad edit to the shipped camera files
// shows up here with the loader's messages.
TEST(CameraContent, ShippedContentLoads) {
    std::vector<std::string> errors;
    const auto content = huck::LoadCameraContent(std::string(HUCK_ASSETS_DIR) + "/camera", 3, errors);
    ASSERT_TRUE(content) << huck_test::JoinedLines(errors);
    EXPECT_TRUE(content->OrdinarCamProfile && content->FinalCamProfileLeft && content->FinalCamProfileRight &&
                content->FinalCamProfileMiddle);
    EXPECT_EQ(3u, content->FeverCamProfile.size());
}

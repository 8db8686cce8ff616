/*
 * Checks how records and preferences reach the disk and come back. A record is written as JSON to
 * its own file under the data folder, named after its key, and loading tells a missing file from a
 * damaged one. The tests look at the folder's entries as well as the values, so a leftover
 * temporary file or a lost damaged file would show up. Preferences live in a separate file beside
 * that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Prefs.hpp"
#include "game/storage/SecureData.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

// A small record with one number and one text. Fields is the single list of what is saved.
struct Progress : SecureData {
    int level = 1;
    std::string teamName = "HUCKERS";
    template <class V>
    void Fields(V& v) {
        // The base fields are visited first, which puts dataVersion at the front of the exact JSON
        // text compared below.
        SecureData::Fields(v);
        v("level", level);
        v("teamName", teamName);
    }
};

struct Source {
    bool mute = false;
};

class SettingsUtilsTest : public huck_test::TempDataFolder {
protected:
    std::string Folder() const { return root + "/data"; }
};

}  // namespace

// The first save finds no data folder and has to create it. The second must leave one file holding
// only the new record.
TEST_F(SettingsUtilsTest, SaveCreatesTheFolderAndReplacesTheFile) {
    EXPECT_EQ(SettingsUtils::FilePath(*services, "USER_DATA"), root + "/data/USER_DATA.json");
    Progress progress;
    progress.dataVersion = 4;
    progress.level = 12;
    ASSERT_TRUE(SettingsUtils::Save(*services, "USER_DATA", progress));
    progress.level = 13;
    ASSERT_TRUE(SettingsUtils::Save(*services, "USER_DATA", progress));
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"USER_DATA.json"});
    EXPECT_EQ(engine::ReadWholeFile(Folder() + "/USER_DATA.json"),
              R"({"dataVersion":4,"level":13,"teamName":"HUCKERS"})");
    const std::optional<Progress> loaded = SettingsUtils::Load<Progress>(*services, "USER_DATA");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 13);
    EXPECT_EQ(loaded->dataVersion, 4);
}

// Looking for a record must not leave even the data folder behind, so the root stays empty.
TEST_F(SettingsUtilsTest, NeverSavedKeyReadsAsNoneWithoutCreatingAnything) {
    EXPECT_FALSE(SettingsUtils::Load<Progress>(*services, "uCap"));
    EXPECT_EQ(SettingsUtils::LoadChecked<Progress>(*services, "uCap").status, LoadStatus::Missing);
    EXPECT_EQ(Entries(root), std::vector<std::string>{});
}

// LoadChecked only reports the damage and KeepAside renames the file, while plain Load does both
// in one call. The damaged text has to survive each way.
TEST_F(SettingsUtilsTest, DamagedFileIsReportedAndKeptAsideNeverOverwritten) {
    std::filesystem::create_directory(Folder());
    const std::string path = Folder() + "/USER_DATA.json";
    const std::string damaged = R"({"dataVersion":4,"level":"twelve"})";
    std::ofstream(path) << damaged;

    // The text is valid JSON but holds a word where `level` needs a number. The message has to
    // name that field.
    const LoadResult<Progress> checked = SettingsUtils::LoadChecked<Progress>(*services, "USER_DATA");
    EXPECT_EQ(checked.status, LoadStatus::Damaged);
    EXPECT_FALSE(checked.record);
    EXPECT_NE(checked.message.find("level"), std::string::npos) << checked.message;
    EXPECT_EQ(engine::ReadWholeFile(path), damaged);  // checking leaves it in place

    // The local time becomes part of the kept file's name, so the clock is fixed to make the name
    // predictable.
    services->clock().SetFixedForTests(engine::LocalDateTime{2026, 12, 23, 3, 15, 0, 0});
    std::string aside;
    ASSERT_TRUE(SettingsUtils::KeepAside(*services, "USER_DATA", &aside));
    EXPECT_EQ(aside, Folder() + "/USER_DATA.json.damaged-20261223-031500");
    EXPECT_EQ(engine::ReadWholeFile(aside), damaged);

    // Plain Load keeps a damaged file aside itself, so saving defaults afterwards loses nothing.
    std::ofstream(path) << "{\"level\": 3";
    huck_test::LogCapture log;
    EXPECT_FALSE(SettingsUtils::Load<Progress>(*services, "USER_DATA"));
    EXPECT_TRUE(log.Contains("W storage: " + path + " cannot be read (not valid JSON"));
    ASSERT_TRUE(SettingsUtils::Save(*services, "USER_DATA", Progress{}));
    // The clock still stands at the same second, so the second damaged file would get the first
    // one's name. The added -1 keeps both.
    EXPECT_EQ(Entries(Folder()),
              (std::vector<std::string>{"USER_DATA.json", "USER_DATA.json.damaged-20261223-031500",
                                        "USER_DATA.json.damaged-20261223-031500-1"}));
    EXPECT_EQ(engine::ReadWholeFile(aside + "-1"), "{\"level\": 3");
}

TEST_F(SettingsUtilsTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
    Progress progress;
    progress.level = 5;
    ASSERT_TRUE(SettingsUtils::Save(*services, "USER_DATA", progress));
    progress.level = 6;
    // The write breaks off after 10 bytes, too few for the whole record. Level 5 must still load,
    // and no partial file may remain.
    services->fileFaults().FailWriteAfterBytes(10);
    huck_test::LogCapture log;
    EXPECT_FALSE(SettingsUtils::Save(*services, "USER_DATA", progress));
    EXPECT_TRUE(log.Contains("E storage: cannot save USER_DATA"));
    services->fileFaults().Reset();
    EXPECT_EQ(SettingsUtils::Load<Progress>(*services, "USER_DATA")->level, 5);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"USER_DATA.json"});

    // The fault is cleared by now, so these saves fail because of their keys. An empty key or one
    // with path parts could name something outside the data folder.
    for (const char* key : {"", "../escape", "a/b", ".."})
        EXPECT_FALSE(SettingsUtils::Save(*services, key, progress)) << key;
    EXPECT_EQ(Entries(root), std::vector<std::string>{"data"});
}

TEST_F(SettingsUtilsTest, PrefsAreWrittenThroughAndUnknownKeysReadAsDefaults) {
    EXPECT_EQ(SettingsUtils::GetIntFromPrefs(*services, "never"), 0);
    EXPECT_EQ(SettingsUtils::GetStringFromPrefs(*services, "never"), "");
    ASSERT_TRUE(SettingsUtils::SaveToPref(*services, "round_time", std::string("63082281600.5")));
    ASSERT_TRUE(SettingsUtils::SaveToPref(*services, "sound", 1));
    EXPECT_EQ(SettingsUtils::GetStringFromPrefs(*services, "round_time"), "63082281600.5");
    EXPECT_EQ(SettingsUtils::GetIntFromPrefs(*services, "sound"), 1);
    // Already on disk: a fresh store over the same file (the next start) sees both.
    engine::Prefs restarted(root + "/prefs.json");
    EXPECT_EQ(restarted.GetString("round_time"), "63082281600.5");
    EXPECT_EQ(restarted.GetInt("sound"), 1);
}

// ToggleSound returns the new mute flag, so true means silent. EnableSound takes the opposite
// sense: false mutes and true unmutes.
TEST_F(SettingsUtilsTest, SoundSwitchesFlipAndSetTheMuteFlag) {
    Source source;
    EXPECT_TRUE(SettingsUtils::ToggleSound(source));
    EXPECT_TRUE(source.mute);
    EXPECT_FALSE(SettingsUtils::ToggleSound(source));
    SettingsUtils::EnableSound(source, false);
    EXPECT_TRUE(source.mute);
    SettingsUtils::EnableSound(source, true);
    EXPECT_FALSE(source.mute);
}

/*
 * Exercises the Prefs store against real files in a temp folder. Values set on a store stay in
 * memory until Flush writes them, so most checks open a second Prefs on the same path to see what
 * reached the disk. The damage and failure cases also watch the log and the folder's entries, and
 * the last test reaches the store through Services instead of a path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/DataFolder.hpp"
#include "engine/device/Prefs.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {
class PrefsTest : public huck_test::TempDataFolder {};
}  // namespace

TEST_F(PrefsTest, ValuesReadBackAfterARestart) {
    const std::string path = root + "/prefs.json";
    {
        // The inner scope ends this store before the file is opened again, so the values below can
        // come only from disk.
        Prefs prefs(path);
        // Kept as text, since 63082281600.25 has a fraction and is beyond a 32-bit integer.
        prefs.SetString("round_time", "63082281600.25");
        // Two UTF-8 bytes, quotes and a newline: the last two must be escaped in JSON and come
        // back unchanged.
        prefs.SetString("name", "Z\xC3\xBCrich \"Flyers\"\n");
        prefs.SetInt("sound", -7);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Flush());
    }
    Prefs reopened(path);
    EXPECT_EQ(reopened.GetString("round_time"), "63082281600.25");
    EXPECT_EQ(reopened.GetString("name"), "Z\xC3\xBCrich \"Flyers\"\n");
    EXPECT_EQ(reopened.GetInt("sound"), -7);
    EXPECT_FALSE(reopened.Has("gone"));
    EXPECT_FALSE(reopened.HasUnflushedChanges());
    // Unknown keys and keys of the other kind read as the defaults.
    EXPECT_EQ(reopened.GetString("never"), "");
    EXPECT_EQ(reopened.GetInt("never"), 0);
    // The key exists but holds text, and the text is not converted to a number: the answer is the
    // default 0.
    EXPECT_EQ(reopened.GetInt("round_time"), 0);
    EXPECT_EQ(reopened.GetString("sound"), "");
    EXPECT_TRUE(reopened.Has("sound"));
}

TEST_F(PrefsTest, SettingWritesNothingUntilFlushWhichCreatesTheFolder) {
    const std::string folder = root + "/not/yet";
    Prefs prefs(folder + "/prefs.json");
    prefs.SetInt("a", 1);
    // Checks the outermost missing folder, so even a partly created path would be noticed.
    EXPECT_FALSE(std::filesystem::exists(root + "/not"));
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* damaged[] = {
        "{\"sound\": 1",            // truncated
        "[1, 2]",                   // not an object
        "{\"sound\": 1.5}",         // neither text nor integer
        "{\"sound\": 3000000000}",  // beyond 32 bits
        "{\"sound\": null}",
        "\xFF\xFE",
    };
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Every round starts from an empty folder; files left by the round before would upset the
        // entry counts below.
        std::filesystem::remove_all(root);
        std::filesystem::create_directory(root);
        const std::string path = root + "/prefs.json";
        std::ofstream(path) << bytes;
        // Capturing starts before the store is opened, so a warning logged while opening is not
        // missed.
        huck_test::LogCapture log;
        Prefs prefs(path);
        EXPECT_FALSE(prefs.Has("sound"));
        EXPECT_TRUE(log.Contains("W prefs: " + path + " cannot be read"))
            << (log.lines.empty() ? "" : log.lines[0]);
        const auto entries = Entries(root);
        ASSERT_EQ(entries.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test; the
        // rest of the name is left open.
        EXPECT_EQ(entries[0].rfind("prefs.json.damaged-", 0), 0u) << entries[0];
        EXPECT_EQ(ReadWholeFile(root + "/" + entries[0]), bytes);

        // The damaged file was moved away from prefs.json, so this flush writes a new file beside
        // it and the folder then holds two entries.
        prefs.SetInt("sound", 2);
        ASSERT_TRUE(prefs.Flush());
        EXPECT_EQ(Entries(root).size(), 2u);
        EXPECT_EQ(Prefs(path).GetInt("sound"), 2);
    }
}

TEST_F(PrefsTest, FailedFlushKeepsOldFileAndTheUnsavedValue) {
    const std::string path = root + "/prefs.json";
    // Declared before prefs, which is given its address, so that it is destroyed after the store.
    FileFaults faults;
    Prefs prefs(path, nullptr, &faults);
    prefs.SetInt("coins", 10);
    ASSERT_TRUE(prefs.Flush());
    const auto before = ReadWholeFile(path);

    prefs.SetInt("coins", 20);
    // With the rename failing, the file must still hold the bytes saved for 10 while memory holds
    // 20. The change stays marked as unflushed, so a later Flush can write it.
    faults.FailRename(true);
    huck_test::LogCapture log;
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(log.Contains("E prefs: cannot save preferences"));
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_TRUE(prefs.HasUnflushedChanges());
    EXPECT_EQ(prefs.GetInt("coins"), 20);

    // The same store flushes again without a new SetInt, which shows that the failed attempt lost
    // nothing.
    faults.Reset();
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(Prefs(path).GetInt("coins"), 20);
}

TEST_F(PrefsTest, AContextsStoreLivesInItsDataFolder) {
    const std::string first = root + "/first";
    const std::string second = root + "/second";
    {
        engine::Services context(huck_test::ServicesOver(first));
        context.prefs().SetInt("level", 3);
        ASSERT_TRUE(context.prefs().Flush());
        EXPECT_EQ(context.prefs().FilePath(), first + "/prefs.json");
    }
    {
        engine::Services context(huck_test::ServicesOver(second));
        // The 3 saved under the first folder must not show here: the two contexts share no
        // preferences.
        EXPECT_EQ(context.prefs().GetInt("level"), 0);
        EXPECT_FALSE(std::filesystem::exists(second));  // opening never creates the folder
    }
    engine::Services context(huck_test::ServicesOver(first));
    EXPECT_EQ(context.prefs().GetInt("level"), 3);
}

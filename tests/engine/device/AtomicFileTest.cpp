/*
 * Exercises replacing, reading, creating and moving files in a real directory held in `root`,
 * checking both the returned values and what is left on disk. Failures come from two sources: a
 * FileFaults object handed to ReplaceFile, which breaks the write, the flush or the rename on
 * demand, and real obstacles such as an absent parent or a folder in the way. Listings through
 * Entries matter as much as file contents, because a forgotten temporary file shows up only there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/device/AtomicFile.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {

class AtomicFileTest : public huck_test::TempDataFolder {};

// Goes through a plain stream so that a test's starting state does not depend on the functions
// under test. The stream is a temporary, so it is closed, and the bytes handed over, before this
// returns.
void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST_F(AtomicFileTest, ReplaceWritesNewAndReplacesOldLeavingOnlyTheFile) {
    const std::string path = root + "/record.json";
    // Starts non-empty so that the check after the call proves success clears the text.
    std::string error = "stale";
    ASSERT_TRUE(ReplaceFile(path, "first", &error));
    EXPECT_EQ(error, "");
    ASSERT_TRUE(ReplaceFile(path, "second, longer", &error));
    EXPECT_EQ(ReadWholeFile(path), "second, longer");
    ASSERT_TRUE(ReplaceFile(path, ""));
    EXPECT_EQ(ReadWholeFile(path), "");
    EXPECT_EQ(Entries(root), std::vector<std::string>{"record.json"});
}

TEST_F(AtomicFileTest, FailureAtAnyStepLeavesOldFileByteIdenticalAndNoTemporaryFile) {
    // The NUL bytes are added with a counted constructor, since a literal would end at the first
    // one. They expose any step that treats the contents as a C string.
    const std::string oldBytes = std::string("{\"level\": 7}\n") + std::string(3, '\0') + "tail";
    const std::string newBytes(100000, 'n');
    struct Case {
        const char* name;
        std::function<void(FileFaults&)> fault;
    };
    // The byte limits bracket the 100000 bytes of newBytes: 0 fails before anything is written,
    // 99999 leaves just the last byte out.
    const Case cases[] = {
        {"write fails before the first byte", [](FileFaults& f) { f.FailWriteAfterBytes(0); }},
        {"write fails half-way", [](FileFaults& f) { f.FailWriteAfterBytes(50000); }},
        {"write fails one byte short", [](FileFaults& f) { f.FailWriteAfterBytes(99999); }},
        {"flush to the device fails", [](FileFaults& f) { f.FailFsync(true); }},
        {"rename fails", [](FileFaults& f) { f.FailRename(true); }},
    };
    FileFaults faults;
    for (const bool oldExists : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (oldExists ? ", over an old file" : ", no old file"));
            const std::string path = root + "/USER_DATA.json";
            // Clears what the previous case left; removing a file that does not exist is not an
            // error here.
            std::filesystem::remove(path);
            if (oldExists) WriteRaw(path, oldBytes);
            c.fault(faults);
            std::string error;
            EXPECT_FALSE(ReplaceFile(path, newBytes, &error, &faults));
            // One faults object serves all ten runs, so a fault left set would leak into the next
            // case.
            faults.Reset();
            EXPECT_NE(error.find(root), std::string::npos) << error;
            if (oldExists) {
                EXPECT_EQ(ReadWholeFile(path), oldBytes);
                EXPECT_EQ(Entries(root), std::vector<std::string>{"USER_DATA.json"});
            } else {
                EXPECT_EQ(Entries(root), std::vector<std::string>{});
            }
        }
    }
}

TEST_F(AtomicFileTest, RealFailuresReportAndCleanUp) {
    std::string error;
    EXPECT_FALSE(ReplaceFile(root + "/missing-folder/file.json", "x", &error));
    EXPECT_NE(error.find("missing-folder"), std::string::npos) << error;

    // Renaming a file over a folder fails after the temporary file is written.
    std::filesystem::create_directory(root + "/taken");
    EXPECT_FALSE(ReplaceFile(root + "/taken", "x", &error));
    // The word "rename" shows that the last step was reached, so the listing below really tests
    // the removal of a finished temporary file.
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(Entries(root), std::vector<std::string>{"taken"});
}

TEST_F(AtomicFileTest, ReadWholeFileTellsMissingFromUnreadable) {
    std::string error = "stale";
    // A nullopt alone is ambiguous: with an empty error the file does not exist, with a text it
    // exists but could not be read.
    EXPECT_EQ(ReadWholeFile(root + "/none.json", &error), std::nullopt);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadWholeFile(root, &error), std::nullopt);  // a folder
    EXPECT_NE(error, "");

    const std::string bytes(200000, 'b');
    WriteRaw(root + "/big", bytes);
    EXPECT_EQ(ReadWholeFile(root + "/big", &error), bytes);
    EXPECT_EQ(error, "");
}

TEST_F(AtomicFileTest, EnsureFolderCreatesNestedFoldersAndRefusesFilesInTheWay) {
    std::string error;
    ASSERT_TRUE(EnsureFolder(root + "/a/b//c/", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b/c"));
    // A folder that already exists counts as success, so callers may repeat the call.
    EXPECT_TRUE(EnsureFolder(root + "/a/b/c"));

    WriteRaw(root + "/file", "x");
    EXPECT_FALSE(EnsureFolder(root + "/file/sub", &error));
    EXPECT_NE(error.find(root + "/file"), std::string::npos) << error;
    EXPECT_FALSE(EnsureFolder("", &error));
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierAsideFile) {
    const std::string path = root + "/USER_DATA.json";
    const std::string suffix = ".damaged-20261223-031500";
    std::string first, second;
    WriteRaw(path, "one");
    ASSERT_TRUE(MoveAside(path, suffix, &first));
    WriteRaw(path, "two");
    ASSERT_TRUE(MoveAside(path, suffix, &second));
    EXPECT_EQ(first, path + suffix);
    // The plain name is taken by the first move, so the second gets "-1" and both contents
    // survive.
    EXPECT_EQ(second, path + suffix + "-1");
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");
    EXPECT_FALSE(std::filesystem::exists(path));

    std::string error;
    EXPECT_FALSE(MoveAside(path, suffix, &first, &error));
    EXPECT_NE(error, "");
}

TEST_F(AtomicFileTest, DamagedSuffixNamesTheLocalTime) {
    LocalClock clock;
    // The suffix pads 3 to "03" and drops the 999 milliseconds without rounding up.
    clock.SetFixedForTests(LocalDateTime{2026, 12, 23, 3, 15, 0, 999});
    EXPECT_EQ(DamagedSuffix(clock.Now()), ".damaged-20261223-031500");
}

/*
 * Checks how the data folder is chosen from an explicit path and two environment variables, how
 * leftover temporary files are swept, and how a folder is probed for use. The first part changes
 * the process environment through a scoped guard, so one block's values do not leak into the next.
 * The rest works on real files in `root` and compares whole listings, so a file deleted by mistake
 * fails as clearly as one left behind.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DataFolder.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {

// Sets (or unsets) an environment variable for the scope.
class EnvVar {
public:
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer from getenv. A null value unsets the variable, which differs from setting it to "".
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    // Empty when the variable was not set, so that the destructor unsets it again instead of
    // leaving an empty value.
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, ChosenThenXdgDataHomeThenHome) {
    EnvVar home("HOME", "/home/player");
    {
        EnvVar xdg("XDG_DATA_HOME", "/srv/data/");
        EXPECT_EQ(DataFolder::Resolve(""), "/srv/data/huck");
        // A chosen path is used as it is, minus the trailing slash; "huck" is appended just to the
        // defaults.
        EXPECT_EQ(DataFolder::Resolve("/tmp/elsewhere/"), "/tmp/elsewhere");
        // No choice (an empty one) is the default.
        EXPECT_EQ(DataFolder::Resolve(""), "/srv/data/huck");
        EXPECT_EQ(DataFolder::DefaultPath(), "/srv/data/huck");
    }
    // Unset, empty and relative values all fall through to HOME. The cast gives the braced list a
    // single element type, which a bare nullptr would prevent.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvVar unusable("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Resolve(""), "/home/player/.local/share/huck");
    }
}

namespace {

class DataFolderFilesTest : public huck_test::TempDataFolder {
protected:
    void Touch(const std::string& name) const { std::ofstream(root + "/" + name) << "{}"; }
};

TEST_F(DataFolderFilesTest, SweepRemovesOnlyTheTemporaryFilesOfUnfinishedReplacements) {
    // A name is swept when ".json.tmp-" is followed by exactly six characters: "abc" is too short,
    // "abcdefg" too long, and "notes.tmp-abcdef" lacks the ".json".
    for (const char* name : {"USER_DATA.json.tmp-Ab12Cd", "prefs.json.tmp-zzzzzz", "USER_DATA.json",
                             "USER_DATA.json.damaged-20260101-000000", "uBody.json.tmp-abc", "notes.tmp-abcdef",
                             "uBody.json.tmp-abcdefg"})
        Touch(name);
    std::filesystem::create_directories(root + "/data");
    Touch("data/uCap.json.tmp-Q1w2E3");
    Touch("data/uCap.json");

    // The count of 2 leaves out the temporary file in data, as the sweep does not descend; that
    // folder needs its own call.
    EXPECT_EQ(DataFolder::SweepStaleTemps(root), 2);
    EXPECT_EQ(DataFolder::SweepStaleTemps(root + "/data"), 1);
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"USER_DATA.json", "USER_DATA.json.damaged-20260101-000000",
                                                       "data", "notes.tmp-abcdef", "uBody.json.tmp-abc",
                                                       "uBody.json.tmp-abcdefg"}));
    EXPECT_EQ(Entries(root + "/data"), (std::vector<std::string>{"uCap.json"}));
    EXPECT_EQ(DataFolder::SweepStaleTemps(root + "/missing"), 0);
}

TEST_F(DataFolderFilesTest, CheckCreatesAUsableFolderAndNamesWhyAnotherIsNot) {
    const std::string fresh = root + "/a/b/huck";
    EXPECT_EQ(DataFolder::CheckUsable(fresh), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    EXPECT_EQ(Entries(fresh), std::vector<std::string>{});  // the probe leaves nothing behind

    Touch("file");
    const std::optional<std::string> through = DataFolder::CheckUsable(root + "/file/huck");
    ASSERT_TRUE(through.has_value());
    EXPECT_NE(through->find("Not a directory"), std::string::npos) << *through;

    if (::geteuid() != 0) {  // root writes through permissions
        std::filesystem::create_directories(root + "/locked");
        // Without the write bit the folder can be listed and entered, but no file can be created
        // in it.
        std::filesystem::permissions(root + "/locked", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
        const std::optional<std::string> locked = DataFolder::CheckUsable(root + "/locked");
        // Restored before the assertions, since a failing ASSERT returns at once and would leave
        // the folder locked for the cleanup.
        std::filesystem::permissions(root + "/locked", std::filesystem::perms::owner_all);
        ASSERT_TRUE(locked.has_value());
        EXPECT_NE(locked->find("Permission denied"), std::string::npos) << *locked;
    }
}

}  // namespace

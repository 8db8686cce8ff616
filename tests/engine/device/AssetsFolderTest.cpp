/*
 * Builds a throwaway folder tree that mimics several installations and checks which content folder
 * the search settles on. The helper From describes a machine to search, the tests add an option or
 * an environment value, and Find gives back either a folder or a message listing the places tried.
 * An explicitly named folder stands alone, with no fallback. The last test asks about the running
 * test program itself, so it depends on where that was built.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/device/AssetsFolder.hpp"

using engine::AssetsFolder;
namespace fs = std::filesystem;

namespace {

// The file whose presence makes a folder count as the content; the error messages name it too.
constexpr const char* MARKER = "levels/levels.json";

// A machine with the program installed under prefix/, a second copy without its content under
// bare/, and a build tree with the source tree's content beside it.
class AssetsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "huck-assets-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and
        // pattern holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Touch(root / "prefix/bin/huck");
        Touch(root / "prefix/share/huck" / MARKER);
        Touch(root / "bare/bin/huck");
        Touch(root / "build/tests/huck_tests");
        Touch(root / "source/assets" / MARKER);
        Touch(root / "other/assets" / MARKER);
        // A plain file, for the case where the environment names something that exists but is no
        // folder.
        Touch(root / "not-a-folder");
        fs::create_directories(root / "empty");
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the parent folders as well, so the tree above can be laid out by naming files alone.
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
    }

    // Leaves option and environment unset. The build tree and the development folder are filled in
    // for an installed executable too, so the search itself must decide that they do not apply to
    // it.
    AssetsFolder::Search From(const fs::path& executable) const {
        AssetsFolder::Search search;
        search.marker = MARKER;
        search.executable = executable;
        search.buildTree = root / "build";
        search.developmentFolder = root / "source/assets";
        return search;
    }

    fs::path root;
};

TEST_F(AssetsFolderTest, FindsTheFirstPlaceThatHoldsTheContent) {
    struct Case {
        const char* name;
        std::string executable, option, environment;
        std::string expected;  // relative to root
    };
    // The content beside prefix/bin is present in the last two cases as well, so these show
    // precedence and not a fallback. In the last one the environment names an empty folder, which
    // would fail if it were consulted first.
    const Case cases[] = {
        {"installed: share/huck beside bin/", "prefix/bin/huck", "", "", "prefix/share/huck"},
        {"installed, relocated through ..", "prefix/bin/../bin/huck", "", "", "prefix/share/huck"},
        {"in the build tree: the source tree's content", "build/tests/huck_tests", "", "", "source/assets"},
        {"the environment names the folder", "prefix/bin/huck", "", "other/assets", "other/assets"},
        {"the option beats the environment", "prefix/bin/huck", "other/assets", "empty", "other/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetsFolder::Search search = From(root / c.executable);
        if (!c.option.empty()) search.option = (root / c.option).string();
        if (!c.environment.empty()) search.environment = (root / c.environment).string();
        std::string error;
        // Both sides are built from root, and the expected path is normalized because the case
        // with .. must come back without it.
        const auto found = AssetsFolder::Find(search, &error);
        ASSERT_TRUE(found) << error;
        EXPECT_EQ(*found, (root / c.expected).lexically_normal());
    }
}

TEST_F(AssetsFolderTest, NamesEveryPlaceLookedInWhenNoneHoldsTheContent) {
    struct Case {
        const char* name;
        std::string executable, option, environment;
        std::vector<std::string> named;     // each a line of the message
        std::vector<std::string> notNamed;  // places not looked in
    };
    // For each case a folder with content exists elsewhere in the tree, and the search must still
    // fail without mentioning it. The bare copy lies outside build/, so source/assets is out of
    // reach. A named folder that is empty or is a file ends the search there.
    const Case cases[] = {
        {"an installed copy without its content does not use the build's",
         "bare/bin/huck",
         "",
         "",
         {"bare/share/huck (beside the executable): does not exist"},
         {"source/assets"}},
        {"an empty folder named on the command line is the only place",
         "prefix/bin/huck",
         "empty",
         "",
         {"empty (--assets-dir): has no levels/levels.json"},
         {"prefix/share/huck", "source/assets"}},
        {"so is the environment's, even when it names a file",
         "build/tests/huck_tests",
         "",
         "not-a-folder",
         {"not-a-folder (HUCK_ASSETS_DIR): is not a folder"},
         {"source/assets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetsFolder::Search search = From(root / c.executable);
        if (!c.option.empty()) search.option = (root / c.option).string();
        if (!c.environment.empty()) search.environment = (root / c.environment).string();
        std::string error;
        EXPECT_FALSE(AssetsFolder::Find(search, &error));
        // The message also has to say what was sought and how to point the program at it.
        EXPECT_NE(error.find("levels/levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find("--assets-dir DIR or HUCK_ASSETS_DIR"), std::string::npos) << error;
        // A place takes up one line, indented by two spaces, with the reason after the path.
        // Joining root to the whole expected line gives the path and the reason together.
        for (const std::string& line : c.named)
            EXPECT_NE(error.find("\n  " + (root / line).string()), std::string::npos) << error;
        for (const std::string& place : c.notNamed)
            EXPECT_EQ(error.find((root / place).string()), std::string::npos) << error;
    }
}

TEST_F(AssetsFolderTest, RelativeFoldersAreTakenFromTheWorkingFolderAndGivenBackAbsolute) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the assertions, so
    // that a failure cannot leave later tests inside a folder that TearDown deletes.
    fs::current_path(root);
    AssetsFolder::Search search = From("");
    search.option = "other/./assets/";
    const auto found = AssetsFolder::Find(search);
    fs::current_path(before);
    ASSERT_TRUE(found);
    // The slash at the end is deliberate: normalizing keeps it, and paths with and without it
    // compare as different.
    EXPECT_EQ(fs::path(*found).lexically_normal(), (root / "other/assets/").lexically_normal());
    EXPECT_TRUE(found->is_absolute());
}

TEST_F(AssetsFolderTest, ThisProgramIsLookedUpFromItsOwnFileAndTheEnvironment) {
    ::setenv(AssetsFolder::ENVIRONMENT_VARIABLE, (root / "other/assets").c_str(), 1);
    // The environment is read during this call and kept in the result, so the variable can be
    // unset before the checks. It must be gone for the later calls, which expect the search
    // without it.
    const AssetsFolder::Search search = AssetsFolder::ForThisProgram(MARKER, "", "ignored");
    ::unsetenv(AssetsFolder::ENVIRONMENT_VARIABLE);
    EXPECT_EQ(search.environment, (root / "other/assets").string());
    // The name comes from the running program, not from the "ignored" passed as the last argument.
    EXPECT_EQ(search.executable.filename(), "huck_tests");
    // The test program sits in its build tree, so the source tree's content is in reach.
    const auto places = AssetsFolder::Places(AssetsFolder::ForThisProgram(MARKER, "", nullptr));
    // With neither an option nor an environment value there are two places to try, and the
    // development folder is the second, so it serves when the first holds no content.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].folder, fs::path(HUCK_ASSETS_DIR).lexically_normal());
    EXPECT_TRUE(AssetsFolder::Find(AssetsFolder::ForThisProgram(MARKER, "", nullptr)));
}

}  // namespace

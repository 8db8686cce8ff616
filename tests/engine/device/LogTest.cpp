/*
 * Drives the static Log through sinks, an output file and a temp folder, then compares the
 * formatted text that came out. Log's state is shared by the whole process, so a test that
 * silences stderr or removes its sink does so in a fixed order: file output is ended with
 * SetFile("") and stderr is switched on again before the results are compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Log.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {
class LogTest : public huck_test::TempDataFolder {};
}  // namespace

TEST_F(LogTest, LinesReachSinksAndTheFileInOrder) {
    Log::SetStderr(false);
    const std::string path = root + "/huck.log";
    Log::SetFile(path);
    std::vector<std::string> seen;
    const int id = Log::AddSink([&](LogLevel level, std::string_view module, std::string_view message) {
        // The lambda holds seen by reference, so the sink has to be removed before seen goes out
        // of scope.
        seen.push_back(Log::FormatLine(level, module, message));
    });
    Log::Info("app", "started");
    Log::Warning("storage", "USER_DATA.json kept aside");
    // Removed before the error is logged, which is why seen ends with two lines while the file
    // also gets the "prefs" line.
    Log::RemoveSink(id);
    Log::Error("prefs", "cannot save");
    Log::SetFile("");
    Log::Info("app", "not in the file");
    // Setting the same file again appends.
    Log::SetFile(path);
    Log::Info("app", "again");
    Log::SetFile("");
    Log::SetStderr(true);

    EXPECT_EQ(seen, (std::vector<std::string>{"[huck] I app: started",
                                              "[huck] W storage: USER_DATA.json kept aside"}));
    EXPECT_EQ(ReadWholeFile(path),
              "[huck] I app: started\n[huck] W storage: USER_DATA.json kept aside\n"
              "[huck] E prefs: cannot save\n[huck] I app: again\n");
}

TEST_F(LogTest, SinkMayLogAndAnUnopenableFileIsReported) {
    huck_test::LogCapture capture;
    const int id = Log::AddSink([](LogLevel level, std::string_view module, std::string_view) {
        // The check on level and module keeps this from recursing without end: a nested warning
        // from "inner" that came back here would match neither.
        if (level == LogLevel::Info && module == "outer") Log::Warning("inner", "from a sink");
    });
    Log::Info("outer", "x");
    Log::RemoveSink(id);
    Log::SetFile(root + "/no/such/folder/huck.log");
    EXPECT_TRUE(capture.Contains("[huck] W inner: from a sink"));
    EXPECT_TRUE(capture.Contains("[huck] E log: cannot open log file " + root + "/no/such/folder/huck.log"));
}

TEST_F(LogTest, ATornLastLineIsCutOffWhenTheFileIsOpenedAgain) {
    Log::SetStderr(false);
    const std::string path = root + "/huck.log";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // SetFile opens the path. The second line has no newline; opening drops "[huck] W stor" and
    // keeps the finished line before it.
    std::ofstream(path) << "[huck] I app: started\n[huck] W stor";
    Log::SetFile(path);
    Log::Info("app", "next");
    Log::SetFile("");
    Log::SetStderr(true);
    EXPECT_EQ(ReadWholeFile(path), "[huck] I app: started\n[huck] I app: next\n");
}

/*
 * Checks which links are accepted, what is logged in headless mode and how a link reaches an
 * external program. The last test starts a real process: it puts a script first on PATH, waits for
 * the file the script writes and compares the recorded arguments. PATH belongs to the whole
 * process, so it is put back after each attempt.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/LinkOpener.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {
class LinkOpenerTest : public huck_test::TempDataFolder {
protected:
    // Built anew for each test, so headless mode set in one does not carry over to another.
    LinkOpener links;
};
}  // namespace

TEST_F(LinkOpenerTest, AcceptsOnlyPlainWebLinks) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=com.huck&hl=en", true},
        {"HTTP://example.com", true},
        {"https://example.com/a;b&c=$(id)'x'", true},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7F", false},
        {"-https://example.com", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(LinkOpener::IsAcceptable(url), ok) << url;
    // Well formed apart from its 9014 characters, so the length alone causes the refusal.
    EXPECT_FALSE(LinkOpener::IsAcceptable("https://e.com/" + std::string(9000, 'a')));
}

TEST_F(LinkOpenerTest, HeadlessOnlyLogsAndRefusalsAreLogged) {
    links.SetHeadless(true);
    huck_test::LogCapture log;
    EXPECT_TRUE(links.Open("https://example.com/huck"));
    EXPECT_FALSE(links.Open("file:///x\x01"));
    EXPECT_TRUE(log.Contains("[huck] I links: would open https://example.com/huck"));
    EXPECT_TRUE(log.Contains("[huck] W links: refused to open \"file:///x\\x01\""));
}

TEST_F(LinkOpenerTest, HandsTheLinkToXdgOpenAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open first on PATH records its arguments.
    const std::string bin = root + "/bin";
    const std::string record = root + "/args";
    std::filesystem::create_directory(bin);
    // The script records the argument count and then each argument, with a "|" after each. Writing
    // to a .tmp file and renaming it keeps the polling loop from seeing a half-written record.
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << record << ".tmp && mv "
                                     << record << ".tmp " << record << "\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    const std::string url = "https://example.com/a;b&c=$(touch${IFS}pwned)`id`";
    // Kept in a variable so that PATH is restored before a failing ASSERT can leave the test.
    const bool opened = links.Open(url);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    // The script runs in its own process and may finish after Open returns, so this polls for up
    // to 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadWholeFile(record), "1|" + url + "|");
    // A shell would have run the embedded touch and left this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    ::setenv("PATH", root.c_str(), 1);  // no xdg-open anywhere
    huck_test::LogCapture log;
    EXPECT_FALSE(links.Open("https://example.com"));
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(log.Contains("W links: cannot start xdg-open"));
}

/*
 * Sends events through the local analytics and social services into a shared log file and reads
 * the file back as JSON lines. The services drop events until they are initialised; after that the
 * log adds the time and appends one line per event. Write failures, torn lines and invalid text
 * must not stop play or spoil the file. The attribution service is checked through captured log
 * output alone, since its key must not show up there.
 */
#include <filesystem>
#include <fstream>

#include "engine/device/LocalClock.hpp"
#include "engine/sdk/EventLog.hpp"
#include "engine/sdk/LocalAnalytics.hpp"
#include "engine/sdk/LocalAttribution.hpp"
#include "engine/sdk/LocalSocialNetwork.hpp"
#include "support/EventLogLines.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using huck_test::EventLogLines;
using huck_test::LogCapture;
using Json = nlohmann::ordered_json;

// Fixes the clock at a moment with 250 ms, so that complete lines, including their time stamp, can
// be compared as text.
class LocalServicesTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        services->clock().SetFixedForTests(engine::LocalDateTime{2026, 12, 23, 10, 4, 5, 250});
    }
    std::string LogPath() const { return root + "/" + engine::EventLog::FILE_NAME; }
};

TEST_F(LocalServicesTest, EventsBecomeOneJsonLineEachWithTheirFieldsInOrder) {
    engine::EventLog& log = services->eventLog();  // in the data folder
    engine::LocalAnalytics analytics(log);
    engine::LocalSocialNetwork social(log);
    analytics.Initialize();
    social.Init();

    analytics.AddDesignEvent("hammer", 12.0f);
    // No value is passed on purpose: it is written as null, so the field is present in every line,
    // as is an empty parameter list.
    social.LogAppEvent("round_end", std::nullopt, {{"level", 3}, {"attempt", 2}, {"playSeconds", 41}});

    const auto lines = EventLogLines(LogPath());
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the dumped text instead of single fields also pins the order of the fields and the
    // form of the time.
    EXPECT_EQ(lines[0].dump(),
              R"({"sdk":"analytics","kind":"design","name":"hammer","value":12.0,"parameters":{},)"
              R"("time":"2026-12-23T10:04:05.250"})");
    EXPECT_EQ(lines[1].dump(),
              R"({"sdk":"social","kind":"app","name":"round_end","value":null,)"
              R"("parameters":{"level":3,"attempt":2,"playSeconds":41},"time":"2026-12-23T10:04:05.250"})");
}

TEST_F(LocalServicesTest, EventsBeforeInitialisationAreDroppedAndLogged) {
    engine::EventLog& log = services->eventLog();
    engine::LocalAnalytics analytics(log);
    engine::LocalSocialNetwork social(log);
    LogCapture capture;

    analytics.AddDesignEvent("buttonStore");
    social.LogAppEvent("buttonStore");

    // The file itself is missing, not merely empty: neither building the services nor dropping
    // events creates it.
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    EXPECT_TRUE(capture.Contains("analytics: not initialised: design event \"buttonStore\" dropped"));
    EXPECT_TRUE(capture.Contains("social: not initialised: app event \"buttonStore\" dropped"));
}

TEST_F(LocalServicesTest, AFailedWriteIsLoggedAndPlayGoesOnUntilTheLogIsWritableAgain) {
    // A file where the log's folder should be: the folder cannot be made.
    const std::string blocker = root + "/blocked";
    std::ofstream(blocker) << "x";
    // A log of its own at a path that cannot work, separate from the one in services, but using
    // the same fixed clock.
    engine::EventLog log(blocker + "/events.jsonl", &services->clock());
    engine::LocalSocialNetwork social(log);
    social.Init();
    LogCapture capture;

    social.LogAppEvent("rv_shown");
    social.LogAppEvent("rv_watched");
    social.LogAppEvent("rv_closed");
    // Every lost event is counted, although only the first failure is logged as an error.
    EXPECT_EQ(log.droppedCount(), 3);
    // Said once, not once per event.
    int errors = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0
    // to the count.
    for (const std::string& line : capture.lines) errors += line.rfind("[huck] E events:", 0) == 0;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture.Contains("social event \"rv_shown\" lost"));

    // With the blocking file gone the folder can be made, and the next event finds this out
    // without a restart.
    std::filesystem::remove(blocker);
    social.LogAppEvent("game_start", 4.0f);
    EXPECT_TRUE(capture.Contains("writable again after 3 lost events"));
    const auto lines = EventLogLines(log.FilePath());
    // Lost events are not kept for later: the file holds the new event alone.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "game_start");
}

TEST_F(LocalServicesTest, ATornLastLineIsCutOffBeforeTheNextEventIsAppended) {
    engine::SdkEvent shown;
    shown.sdk = "social";
    shown.kind = "app";
    shown.name = "rv_shown";
    const std::string whole = engine::EventLog::FormatLine(shown, "t");
    // One whole line followed by the first half of the same line, as a process that stopped in the
    // middle of a write would leave it. The temporary stream closes at the end of the statement,
    // so the text is on disk before the log is used.
    std::ofstream(LogPath()) << whole << whole.substr(0, whole.size() / 2);
    engine::EventLog& log = services->eventLog();
    engine::LocalSocialNetwork social(log);
    social.Init();
    social.LogAppEvent("rv_watched");
    const auto lines = EventLogLines(LogPath());  // every line parses
    // The torn half is gone and the whole line before it is kept. Appending straight after the
    // half would have joined both into one line that does not parse.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "rv_shown");
    EXPECT_EQ(lines[1]["name"], "rv_watched");
}

TEST_F(LocalServicesTest, NamesThatAreNotUtf8StillMakeAValidLine) {
    engine::EventLog& log = services->eventLog();
    engine::LocalAnalytics analytics(log);
    analytics.Initialize();
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text by default, so
    // the log has to deal with it before or while formatting.
    analytics.AddErrorEvent(engine::ErrorSeverity::Error, std::string("bad \xff byte"));

    const auto lines = EventLogLines(LogPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "error");
    EXPECT_EQ(lines[0]["parameters"]["severity"], "error");
}

TEST_F(LocalServicesTest, AttributionNeverWritesItsKeyToTheLog) {
    const std::string key = "AbCdEfGhIjKlMnOpQrStUv";
    engine::LocalAttribution attribution;
    LogCapture capture;

    // The key goes in by two routes, here and through InitSDK, and neither may log it.
    attribution.SetDeveloperKey(key);
    attribution.InitSDK(key, "AttributionObject");

    EXPECT_TRUE(attribution.IsInitialized());
    EXPECT_EQ(attribution.callbackObjectName(), "AttributionObject");
    // The length of the key, 22 characters here, is logged in place of its text, which still shows
    // that a key arrived.
    EXPECT_TRUE(capture.Contains("developer key of 22 characters, callbacks to \"AttributionObject\""));
    // Looks through every captured line, since a leak could sit in any message and not just in the
    // one checked above.
    for (const std::string& line : capture.lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(LocalServicesTest, AttributionWithoutAKeyStaysOff) {
    engine::LocalAttribution attribution;
    LogCapture capture;
    attribution.InitSDK("", "AttributionObject");
    EXPECT_FALSE(attribution.IsInitialized());
    // The refusal is reported in the log, so an attribution service that stays off can be told
    // from one never started.
    EXPECT_TRUE(capture.Contains("no developer key"));
}

}  // namespace

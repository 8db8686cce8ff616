// The game's saves through a writer thread, as the game runs: play never waits for the device on
// the main thread, what was saved is on disk once the writer is done, and a write that failed
// during a round is made good when the level ends.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/FileWriter.hpp"
#include "engine/device/Json.hpp"
#include "engine/device/Prefs.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "support/GameHub.hpp"
#include "support/GameSceneFixture.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

class SavesBehindTheFrameTest : public huck_test::TempDataFolder {
protected:
    engine::Json StoredRecord() {
        return engine::Json::parse(huck_test::ReadText(huck_test::FileOf(*services, UserData::USER_DATA_KEY)));
    }
};

// The preference store flushes through the writer while alive, as the game's runner sets it up.
class PrefsThrough {
public:
    PrefsThrough(engine::Services& services, engine::FileWriter& writer) : prefs_(services.prefs()) {
        prefs_.SetWriter(&writer);
    }
    ~PrefsThrough() { prefs_.SetWriter(nullptr); }
    PrefsThrough(const PrefsThrough&) = delete;
    PrefsThrough& operator=(const PrefsThrough&) = delete;

private:
    engine::Prefs& prefs_;
};

}  // namespace

TEST_F(SavesBehindTheFrameTest, PlayingLevelsLeavesEveryFlushToTheDeviceToTheWriterThread) {
    engine::FileWriter writer(engine::FileWriter::Mode::Thread, &services->fileFaults());
    PrefsThrough prefs(*services, writer);
    const std::uint64_t mainThreadFsyncs = engine::FsyncCallsOnThisThread();
    huck_test::GameSceneRun run(*services, &writer);
    ASSERT_TRUE(run.built);
    AutoplayRun autoplay(run.scene, *run.runner, 3);
    const auto results = autoplay.Play(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].passed);

    EXPECT_EQ(engine::FsyncCallsOnThisThread(), mainThreadFsyncs);
    writer.Wait();
    EXPECT_GT(writer.FilesWritten(), 0u);
    EXPECT_TRUE(writer.SavingWorks());
    EXPECT_EQ(StoredRecord(), engine::ToJson(run.data->userData));
    EXPECT_EQ(StoredRecord()["level"], 2);
    EXPECT_NE(huck_test::ReadText(root + "/prefs.json").find("round_time"), std::string::npos);
}

TEST_F(SavesBehindTheFrameTest, WriteThatFailedDuringARoundIsMadeGoodWhenTheLevelEnds) {
    engine::FileWriter writer(engine::FileWriter::Mode::Thread, &services->fileFaults());
    PrefsThrough prefs(*services, writer);
    huck_test::GameSceneRun run(*services, &writer);
    ASSERT_TRUE(run.built);
    run.Start();
    writer.Wait();

    services->fileFaults().FailRename(true);
    run.data->SetMoney(40);
    writer.Wait();
    services->fileFaults().Reset();
    EXPECT_FALSE(run.data->SavingWorks());
    EXPECT_EQ(StoredRecord()["money"], 0);

    AutoplayRun autoplay(run.scene, *run.runner, 3);
    const auto results = autoplay.Play(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].passed);
    writer.Wait();
    EXPECT_TRUE(run.data->SavingWorks());
    EXPECT_EQ(StoredRecord()["money"], run.data->Money());
    EXPECT_GE(run.data->Money(), 40);
}

// The writer of saved files: bytes handed over while the thread is busy coalesce to the latest,
// failed writes keep the old file and are tried again, nothing is lost when the writer goes, and
// the thread that hands the bytes over never waits for the device.
#include "engine/device/FileWriter.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Log.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {

class FileWriterTest : public huck_test::TempDataFolder {};

// Holds the writer's thread inside its log line about a failed write until released, so that a
// test knows the thread is busy while it hands more files over.
class HeldThread {
public:
    HeldThread() : hold_(std::make_shared<Hold>()) {
        id_ = Log::AddSink([hold = hold_](LogLevel, std::string_view, std::string_view message) {
            if (message.find("cannot save") == std::string_view::npos) return;
            std::unique_lock lock(hold->mutex);
            hold->entered = true;
            hold->changed.notify_all();
            hold->changed.wait(lock, [&] { return hold->released; });
        });
    }
    ~HeldThread() {
        Release();
        Log::RemoveSink(id_);
    }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

    void WaitUntilHeld() {
        std::unique_lock lock(hold_->mutex);
        hold_->changed.wait(lock, [&] { return hold_->entered; });
    }
    void Release() {
        std::lock_guard lock(hold_->mutex);
        hold_->released = true;
        hold_->changed.notify_all();
    }

private:
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    std::shared_ptr<Hold> hold_;
    int id_ = 0;
};

std::string ModeName(FileWriter::Mode mode) { return mode == FileWriter::Mode::Thread ? "thread" : "in place"; }

}  // namespace

TEST_F(FileWriterTest, FilesHandedOverWhileTheThreadIsBusyCoalesceToTheLatestBytes) {
    FileWriter writer(FileWriter::Mode::Thread, &services->fileFaults());
    HeldThread held;  // released before the writer goes
    const std::string record = root + "/record.json";
    services->fileFaults().FailRename(true);
    writer.Write(root + "/first.json", "never written");
    held.WaitUntilHeld();
    services->fileFaults().Reset();

    for (int version = 1; version <= 50; ++version) writer.Write(record, "version " + std::to_string(version));
    writer.Write(root + "/other.json", "other");
    EXPECT_TRUE(writer.IsWaiting(record));
    EXPECT_FALSE(std::filesystem::exists(record));

    held.Release();
    writer.Wait();
    EXPECT_FALSE(writer.IsWaiting(record));
    EXPECT_EQ(ReadWholeFile(record), "version 50");
    EXPECT_EQ(ReadWholeFile(root + "/other.json"), "other");
    EXPECT_EQ(writer.FilesWritten(), 2u);  // the record once, with its last bytes
}

TEST_F(FileWriterTest, FailedWriteKeepsTheOldFileIsLoggedOnceAndIsWrittenAgainByFlush) {
    struct Fault {
        const char* name;
        std::function<void()> inject;
    };
    const Fault faults[] = {
        {"disk full", [this] { services->fileFaults().FailWriteAfterBytes(3); }},
        {"device error on flush", [this] { services->fileFaults().FailFsync(true); }},
        {"rename refused", [this] { services->fileFaults().FailRename(true); }},
    };
    int n = 0;
    for (const FileWriter::Mode mode : {FileWriter::Mode::Thread, FileWriter::Mode::InPlace}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(ModeName(mode) + ", " + fault.name);
            const std::string path = root + "/record-" + std::to_string(++n) + ".json";
            FileWriter writer(mode, &services->fileFaults());
            ASSERT_TRUE(writer.Write(path, "old"));
            writer.Wait();

            huck_test::LogCapture log;
            fault.inject();
            EXPECT_EQ(writer.Write(path, "new, first try"), mode == FileWriter::Mode::Thread);
            writer.Wait();
            writer.Write(path, "newer");
            writer.Wait();
            EXPECT_EQ(ReadWholeFile(path), "old");
            EXPECT_FALSE(writer.SavingWorks());
            EXPECT_NE(writer.LastError().find(path), std::string::npos) << writer.LastError();
            EXPECT_EQ(writer.FailedWrites(), 2u);
            EXPECT_EQ(log.Count("cannot save " + path), 1);
            for (const std::string& name : Entries(root))
                EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;

            // The device recovers: the next flush (the end of a level, the exit) writes the latest bytes.
            services->fileFaults().Reset();
            writer.Flush();
            writer.Wait();
            EXPECT_EQ(ReadWholeFile(path), "newer");
            EXPECT_TRUE(writer.SavingWorks());
            EXPECT_TRUE(log.Contains(path + " is saved again"));
        }
    }
}

TEST_F(FileWriterTest, DestroyingTheWriterWritesEverythingStillWaiting) {
    {
        FileWriter writer(FileWriter::Mode::Thread, &services->fileFaults());
        for (int i = 0; i < 30; ++i)
            writer.Write(root + "/new/folder/f" + std::to_string(i) + ".json", "bytes " + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(ReadWholeFile(root + "/new/folder/f" + std::to_string(i) + ".json"), "bytes " + std::to_string(i));
}

TEST_F(FileWriterTest, OnlyTheWritingThreadWaitsForTheDevice) {
    const std::uint64_t before = FsyncCallsOnThisThread();
    {
        FileWriter writer(FileWriter::Mode::Thread, &services->fileFaults());
        for (int i = 0; i < 5; ++i) writer.Write(root + "/t" + std::to_string(i) + ".json", "thread");
        writer.Wait();
        EXPECT_EQ(writer.FilesWritten(), 5u);
    }
    EXPECT_EQ(FsyncCallsOnThisThread(), before);
    EXPECT_EQ(ReadWholeFile(root + "/t4.json"), "thread");

    FileWriter inPlace(FileWriter::Mode::InPlace);
    ASSERT_TRUE(inPlace.Write(root + "/p.json", "in place"));
    EXPECT_EQ(ReadWholeFile(root + "/p.json"), "in place");
    EXPECT_EQ(FsyncCallsOnThisThread(), before + 2);  // the file and its folder
}

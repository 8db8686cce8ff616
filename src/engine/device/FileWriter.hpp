#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/device/AtomicFile.hpp"

namespace engine {

// Writes whole files for the code that saves, so a frame never waits for the device. Every write
// creates the file's folder if needed and replaces the file atomically (ReplaceFile: temporary
// file, flush, rename, folder flush), so a kill at any moment leaves the old file or the new one.
//
// Bytes handed over for a file that is still waiting replace the waiting ones: only the latest
// reach the disk. Nothing is held back: the thread starts on a file as soon as it is handed over,
// so a burst of saves in one frame costs the first write and one more with the latest bytes.
//
// A write that fails leaves the old file as it was; it is logged once (again only after that file
// has been written successfully), SavingWorks() turns false, and the bytes are kept: Flush() tries
// them again unless newer bytes came meanwhile.
//
// Mode::Thread writes on a thread of its own, files in the order they were handed over; the
// destructor writes what is waiting, tries failed files once more, then stops the thread.
// Mode::InPlace writes each file at once on the caller's thread (platforms without threads).
//
// Use one writer per data folder: bytes waiting in one writer are unknown to another. Failures are
// logged from the writing thread (the log is thread-safe).
class FileWriter {
public:
    enum class Mode { Thread, InPlace };
    // Makes a file's bytes. Runs on the writing thread, only for the latest maker handed over for
    // a file, so it must own everything it reads (capture copies).
    using BytesMaker = std::function<std::string()>;

    // `faults` (none when null) simulates failures of the writes; it must outlive the writer.
    explicit FileWriter(Mode mode = Mode::Thread, const FileFaults* faults = nullptr);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands the file's new bytes over and returns (Mode::Thread: at once). False only when the
    // file was written in place and that failed.
    bool Write(const std::string& path, std::string bytes);
    // The same with the bytes made on the writing thread (in place: at once): a save whose
    // encoding costs more than a copy of its record leaves the encoding to the writer too.
    bool Write(const std::string& path, BytesMaker makeBytes);
    // Files whose last write failed are written again (Mode::Thread: queued, returns at once).
    void Flush();
    // Blocks until no file is waiting or being written. Mode::InPlace: returns at once.
    void Wait();
    // True while bytes for `path` wait or are being written.
    bool IsWaiting(const std::string& path) const;

    // False while some file's latest bytes could not be written.
    bool SavingWorks() const;
    // Why the last failed write failed; "" when none has.
    std::string LastError() const;
    std::uint64_t FilesWritten() const;
    std::uint64_t FailedWrites() const;
    Mode mode() const { return mode_; }

private:
    struct Failing {
        BytesMaker makeBytes;  // to try again, unless newer bytes were handed over meanwhile
        bool retry = false;
        int failedWrites = 0;  // in a row, told when the file is saved again
    };

    void Run();
    // Makes the bytes and writes them now on this thread, and records the outcome; called without
    // the lock held.
    bool WriteNow(const std::string& path, const BytesMaker& makeBytes);
    void Queue(const std::string& path, BytesMaker makeBytes);  // lock held

    const Mode mode_;
    const FileFaults* const faults_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // work or stop, for the thread
    std::condition_variable idle_;  // nothing waiting or in flight, for Wait
    std::deque<std::string> queue_;              // paths in the order handed over
    std::map<std::string, BytesMaker> waiting_;  // path -> latest bytes
    std::string inFlight_;                        // path being written, "" when none
    std::map<std::string, Failing> failing_;     // files whose last write failed
    std::string lastError_;
    std::uint64_t filesWritten_ = 0;
    std::uint64_t failedWrites_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine

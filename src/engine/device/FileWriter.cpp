/*
 * Turns save requests into ReplaceFile calls, on the caller's thread or on a background one. In
 * thread mode Write puts the path in queue_ and its maker in waiting_, Run takes the oldest path,
 * and WriteNow does the slow work with the lock released and then records the outcome. A failure
 * leaves an entry in failing_, which a later Write, Flush or the destructor picks up. mutex_
 * guards this shared state, wake_ tells the thread of work and idle_ tells Wait that none is left.
 */
#include "engine/device/FileWriter.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "files";

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

FileWriter::BytesMaker Kept(std::string bytes) {
    // Returns a copy and keeps its own bytes, so the same maker can be called again for a retry.
    return [bytes = std::move(bytes)] { return bytes; };
}

}  // namespace

FileWriter::FileWriter(Mode mode, const FileFaults* faults) : mode_(mode), faults_(faults) {
    if (mode_ == Mode::Thread) thread_ = std::thread([this] { Run(); });
}

FileWriter::~FileWriter() {
    if (mode_ == Mode::InPlace) {
        Flush();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Set under the same lock that queues the retries, so Run cannot see the stop with an
        // empty queue and leave before they are added.
        stop_ = true;
        for (auto& [path, failing] : failing_) {
            if (!failing.retry) continue;
            failing.retry = false;
            // Queue may change an entry of failing_ but does not add or remove one, so this loop's
            // iterators stay valid.
            Queue(path, std::move(failing.makeBytes));
        }
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::Queue(const std::string& path, BytesMaker makeBytes) {
    if (auto failing = failing_.find(path); failing != failing_.end() && failing->second.retry) {
        failing->second.retry = false;  // the new bytes supersede the ones kept for a retry
        failing->second.makeBytes = nullptr;
    }
    // Each waiting path is in queue_ exactly once, which Run relies on. Handing over A, B, then A
    // again leaves the order A, B, with A's maker replaced by the newer one.
    const auto [it, added] = waiting_.insert_or_assign(path, std::move(makeBytes));
    if (added) queue_.push_back(path);
}

bool FileWriter::Write(const std::string& path, std::string bytes) {
    return Write(path, Kept(std::move(bytes)));
}

bool FileWriter::Write(const std::string& path, BytesMaker makeBytes) {
    if (mode_ == Mode::InPlace) {
        {
            std::lock_guard lock(mutex_);
            // Only the kept bytes are dropped. The entry itself stays, so the count of failures
            // goes on and a further failure is not logged again.
            if (auto failing = failing_.find(path); failing != failing_.end()) {
                failing->second.retry = false;
                failing->second.makeBytes = nullptr;
            }
        }
        // Called after the lock is released, because WriteNow locks mutex_ itself and a std::mutex
        // cannot be locked twice by one thread.
        return WriteNow(path, makeBytes);
    }
    {
        std::lock_guard lock(mutex_);
        Queue(path, std::move(makeBytes));
    }
    wake_.notify_one();
    return true;
}

void FileWriter::Flush() {
    // In place, retries are gathered first and written after the loop: WriteNow needs the lock and
    // may erase entries of failing_ while they would still be iterated.
    std::vector<std::pair<std::string, BytesMaker>> again;
    {
        std::lock_guard lock(mutex_);
        for (auto& [path, failing] : failing_) {
            if (!failing.retry) continue;
            failing.retry = false;
            if (mode_ == Mode::Thread)
                Queue(path, std::move(failing.makeBytes));
            else
                again.emplace_back(path, std::move(failing.makeBytes));
        }
    }
    if (mode_ == Mode::Thread) {
        wake_.notify_one();
        return;
    }
    for (const auto& [path, makeBytes] : again) WriteNow(path, makeBytes);
}

void FileWriter::Wait() {
    if (mode_ == Mode::InPlace) return;
    std::unique_lock lock(mutex_);
    // Run takes a path off the queue before writing it, so an empty queue alone does not mean the
    // work is done.
    idle_.wait(lock, [this] { return queue_.empty() && inFlight_.empty(); });
}

bool FileWriter::IsWaiting(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return waiting_.count(path) != 0 || inFlight_ == path;
}

bool FileWriter::SavingWorks() const {
    std::lock_guard lock(mutex_);
    // An entry stays in failing_ until its file is written, so this remains false while a retry is
    // queued or running.
    return failing_.empty();
}

std::string FileWriter::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

std::uint64_t FileWriter::FilesWritten() const {
    std::lock_guard lock(mutex_);
    return filesWritten_;
}

std::uint64_t FileWriter::FailedWrites() const {
    std::lock_guard lock(mutex_);
    return failedWrites_;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and everything is written
        std::string path = std::move(queue_.front());
        queue_.pop_front();
        const auto it = waiting_.find(path);
        // Taking the maker out of waiting_ lets a Write for the same path during the writing queue
        // it anew, so the newer bytes follow in a later pass.
        const BytesMaker makeBytes = std::move(it->second);
        waiting_.erase(it);
        // Set before unlocking, so that Wait and IsWaiting do not miss the file between queue and
        // disk.
        inFlight_ = path;
        lock.unlock();
        WriteNow(path, makeBytes);
        lock.lock();
        inFlight_.clear();
        if (queue_.empty()) idle_.notify_all();
    }
}

bool FileWriter::WriteNow(const std::string& path, const BytesMaker& makeBytes) {
    std::string error;
    bool ok = false;
    try {
        const std::string bytes = makeBytes();
        ok = EnsureFolder(FolderOf(path), &error) && ReplaceFile(path, bytes, &error, faults_);
    } catch (const std::exception& e) {  // out of memory, say: the thread goes on
        error = "cannot make the bytes of " + path + ": " + e.what();
    }
    // Filled under the lock but logged after it, so logging does not hold up threads that call
    // Write.
    std::string report;
    {
        std::lock_guard lock(mutex_);
        const auto failing = failing_.find(path);
        if (ok) {
            ++filesWritten_;
            // The entry holds the failures in a row: after three of them, a success reports 3
            // failed saves and removes the entry, so a later failure is logged afresh.
            if (failing != failing_.end()) {
                report = path + " is saved again after " + std::to_string(failing->second.failedWrites) +
                         " failed saves";
                failing_.erase(failing);
            }
        } else {
            ++failedWrites_;
            lastError_ = error;
            if (failing == failing_.end()) report = "cannot save " + path + " (the old file is kept): " + error;
            // Creates the entry on a first failure, so it has to come after the test that decides
            // whether to log.
            Failing& entry = failing_[path];
            // Newer bytes already waiting will be tried anyway; otherwise keep these for Flush.
            entry.retry = waiting_.count(path) == 0;
            entry.makeBytes = entry.retry ? makeBytes : nullptr;
            ++entry.failedWrites;
        }
    }
    if (!report.empty()) {
        if (ok)
            Log::Info(MODULE, report);
        else
            Log::Error(MODULE, report);
    }
    return ok;
}

}  // namespace engine

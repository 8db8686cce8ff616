#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime;

// Simulated failures of ReplaceFile, for tests. A services context holds one set; the file layer's
// callers hand it on.
struct FileFaults {
    // The write fails (no space left) once n bytes of the temporary file are written; negative: never.
    long failWriteAfterBytes = -1;
    bool failRename = false;
    bool failFsync = false;

    void FailWriteAfterBytes(long n) { failWriteAfterBytes = n; }
    void FailRename(bool fail) { failRename = fail; }
    void FailFsync(bool fail) { failFsync = fail; }
    void Reset() { *this = FileFaults{}; }
};

// Whole-file reads and crash-safe replacement of files.

// The file's bytes; nullopt if it is missing (error set to "") or cannot be read (error says why).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);

// Writes a temporary file beside `path`, flushes it to the device, renames it over `path` and flushes
// the folder. On any failure up to the rename the old file is untouched and the temporary file is
// removed; returns false with a message. A failed flush of the folder after the rename only logs a
// warning: the new content is already in place. `faults` (none when null) simulates failures.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                 const FileFaults* faults = nullptr);

// fsync calls ReplaceFile has made on the calling thread (files and folders): lets a test show that
// a thread, such as the main one, never waits for the device.
std::uint64_t FsyncCallsOnThisThread();

// mkdir -p. True if the folder exists afterwards.
bool EnsureFolder(const std::string& path, std::string* error = nullptr);

// Renames `path` to `path + suffix` (then `...-1`, `...-2` while those exist); never replaces an
// existing file. `newPath` receives the name used.
bool MoveAside(const std::string& path, const std::string& suffix, std::string* newPath,
               std::string* error = nullptr);

// ".damaged-YYYYMMDD-HHMMSS" for that local time: the suffix of files kept aside because they could
// not be read.
std::string DamagedSuffix(const LocalDateTime& now);

}  // namespace engine

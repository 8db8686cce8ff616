#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime;

// The steps of ReplaceFile, in order.
enum class FileStep {
    Write,        // one write call into the temporary file (there may be several)
    Flush,        // fsync of the temporary file
    Rename,       // the temporary file renamed over the target
    FlushFolder,  // fsync of the folder after the rename
};

// What a step hook makes of a step: fail it with `error` (an errno), or, for a write, let through at
// most `maxBytes` bytes (a short write).
struct StepFault {
    int error = 0;
    long maxBytes = -1;
};

// Called before each step of ReplaceFile with the target and the temporary file. Used by the error
// injection tests and the power-cut simulation; none is set in the game.
using FileStepHook = std::function<StepFault(FileStep step, const std::string& path, const std::string& temp)>;

// Simulated failures of ReplaceFile, for tests. A services context holds one set; the file layer's
// callers hand it on.
struct FileFaults {
    // The write fails (no space left) once n bytes of the temporary file are written; negative: never.
    long failWriteAfterBytes = -1;
    bool failRename = false;
    bool failFsync = false;
    FileStepHook stepHook;

    void FailWriteAfterBytes(long n) { failWriteAfterBytes = n; }
    void FailRename(bool fail) { failRename = fail; }
    void FailFsync(bool fail) { failFsync = fail; }
    void SetStepHook(FileStepHook hook) { stepHook = std::move(hook); }
    void Reset() { *this = FileFaults{}; }
};

// Whole-file reads and crash-safe replacement of files.

// The file's bytes; nullopt if it is missing (error set to "", also when a folder on its path is a
// file) or cannot be read (error says why).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);

// Writes a temporary file beside `path`, flushes it to the device, renames it over `path` and flushes
// the folder. On any failure up to the rename the old file is untouched and the temporary file is
// removed; returns false with a message. A failed flush of the folder after the rename only logs a
// warning: the new content is already in place. `faults` (none when null) simulates failures.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                 const FileFaults* faults = nullptr);

// fsync calls the file layer (ReplaceFile, EnsureFolder) has made on the calling thread (files and
// folders): lets a test show that a thread, such as the main one, never waits for the device.
std::uint64_t FsyncCallsOnThisThread();

// mkdir -p, flushing the parent of every folder it creates. True if the folder exists afterwards.
bool EnsureFolder(const std::string& path, std::string* error = nullptr);

// Renames `path` to `path + suffix` (then `...-1`, `...-2` while those exist); never replaces an
// existing file, and flushes the folder. `newPath` receives the name used.
bool MoveAside(const std::string& path, const std::string& suffix, std::string* newPath,
               std::string* error = nullptr);

// ".damaged-YYYYMMDD-HHMMSS" for that local time: the suffix of files kept aside because they could
// not be read.
std::string DamagedSuffix(const LocalDateTime& now);

}  // namespace engine

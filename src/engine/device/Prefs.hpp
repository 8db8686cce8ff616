#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/LocalClock.hpp"

namespace engine {

class FileWriter;

// The key-value preference store: strings and integers kept in one JSON file. Setting changes
// memory only; Flush writes the whole file atomically, through the store's writer when it has one
// (the write then happens on the writer's thread), else in place.
class Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // Reads the file now. A missing file gives an empty store; a file that cannot be read as prefs
    // is moved aside (logged, named by `clock`'s time; the machine's when null) and the store starts
    // empty. `faults` (none when null) simulates failures of Flush. Both must outlive the store.
    explicit Prefs(std::string filePath, const LocalClock* clock = nullptr, const FileFaults* faults = nullptr);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    // "" when the key is missing or holds an integer.
    std::string GetString(const std::string& key) const;
    // 0 when the key is missing or holds a string.
    int GetInt(const std::string& key) const;
    bool Has(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Writes the store (creating the folder), or hands it to the writer; false, logged, when it
    // could not be written in place (a writer reports its own failures).
    bool Flush();
    // The writer that later flushes go through (none: written in place). The writer must outlive
    // its use here: set none before it goes.
    void SetWriter(FileWriter* writer) { writer_ = writer; }
    FileWriter* writer() const { return writer_; }

    const std::string& FilePath() const { return filePath_; }
    bool HasUnflushedChanges() const { return dirty_; }

private:
    void Load();
    bool KeepDamagedAside(const std::string& reason);

    std::string filePath_;
    const LocalClock* clock_ = nullptr;
    const FileFaults* faults_ = nullptr;
    FileWriter* writer_ = nullptr;
    std::map<std::string, std::variant<std::string, int>> values_;
    bool dirty_ = false;
    // A damaged file that could not be moved aside: never overwrite it.
    bool damagedInPlace_ = false;
    int failedFlushes_ = 0;  // flushes that failed since the last one that worked
};

}  // namespace engine

/*
 * Does the file handling behind the store's typed loads and saves: checking whether a key has a
 * file, letting queued writes finish, refreshing the last good copy, and setting aside files that
 * are damaged or about to be repaired. Bytes go out through one writer, possibly still queued, so
 * checks ask that writer as well as the disk. A key whose damaged file cannot be moved joins a
 * blocked set, which later saves consult.
 */
#include "game/data/RecordStore.hpp"

#include <cstdio>
#include <filesystem>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/LocalClock.hpp"
#include "engine/services/Services.hpp"

namespace huck {
namespace {

// Two repairs within the same second give the same suffix; KeepCopyAside tells them apart with a
// counter.
std::string RepairSuffix(const engine::LocalDateTime& now) {
    char text[64];
    std::snprintf(text, sizeof text, ".before-repair-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

// The reader's message may quote bytes of the file, which can be anything: keep the log line text.
std::string Printable(const std::string& text) {
    constexpr std::size_t MAX_CHARS = 200;
    std::string out;
    for (const char c : text.substr(0, MAX_CHARS)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte < 0x7f ? c : '?';
    }
    if (text.size() > MAX_CHARS) out += "...";
    return out;
}

}  // namespace

// writer_ may be taken from ownWriter_, so ownWriter_ must stay declared before it in the class.
RecordStore::RecordStore(Velkor::Velkor& velkor, engine::FileWriter* writer)
    : velkor_(&velkor),
      ownWriter_(writer ? nullptr
                         : std::make_unique<engine::FileWriter>(engine::FileWriter::Mode::InPlace,
                                                                 &velkor.services().fileFaults())),
      writer_(writer ? writer : ownWriter_.get()) {}

bool RecordStore::Exists(const std::string& key) const {
    const std::string path = SettingsUtils::FilePath(velkor_->services(), key);
    if (writer_->IsWaiting(path)) return true;
    std::error_code ec;
    // A name that is there but cannot be looked at counts as a file that cannot be read.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Both files matter because a load may fall back from the key's file to its last good copy.
void RecordStore::WaitForWrites(const std::string& key) {
    if (writer_->IsWaiting(SettingsUtils::FilePath(velkor_->services(), key)) ||
        writer_->IsWaiting(SettingsUtils::FilePath(velkor_->services(), BackupKey(key))))
        writer_->Wait();
}

void RecordStore::WriteBackupIfChanged(const std::string& key, std::string bytes) {
    const std::string backupKey = BackupKey(key);
    if (IsBlocked(backupKey)) return;
    const std::string path = SettingsUtils::FilePath(velkor_->services(), backupKey);
    // With a write still queued the disk holds older bytes, so comparing against them could
    // wrongly skip this one.
    if (!writer_->IsWaiting(path)) {
        const std::optional<std::string> stored = engine::ReadWholeFile(path);
        if (stored && *stored == bytes) return;
    }
    writer_->Write(path, std::move(bytes));
}

bool RecordStore::KeepDamagedAside(const std::string& key, const std::string& damage) {
    engine::Services& services = velkor_->services();
    const std::string why = Printable(damage);
    std::string aside;
    if (SettingsUtils::KeepAside(services, key, &aside)) {
        engine::Log::Warning(
            MODULE, SettingsUtils::FilePath(services, key) + " cannot be read (" + why + "); kept aside as " + aside);
        return true;
    }
    // From here Save skips this key, which keeps the unreadable bytes on disk from being replaced.
    blocked_.insert(key);
    engine::Log::Error(MODULE, SettingsUtils::FilePath(services, key) + " cannot be read (" + why +
                                   ") nor moved aside; it is left as it is and not saved over");
    return false;
}

// Must run before the repaired record is saved, since it copies whatever bytes the file holds now.
bool RecordStore::KeepCopyAside(const std::string& key, RecordOrigin origin) {
    engine::Services& services = velkor_->services();
    const std::string path = SettingsUtils::FilePath(services, origin == RecordOrigin::Backup ? BackupKey(key) : key);
    std::string error;
    const std::optional<std::string> bytes = engine::ReadWholeFile(path, &error);
    if (!bytes) {
        engine::Log::Error(MODULE, "cannot keep a copy of " + path + " before repairing it: " + error);
        return false;
    }
    const std::string base = path + RepairSuffix(services.clock().Now());
    std::string target = base;
    std::error_code ec;
    // Tries base, then base-1, base-2 and so on; names still queued in the writer count as taken
    // though no file exists yet.
    for (int n = 1; std::filesystem::exists(target, ec) || writer_->IsWaiting(target); ++n)
        target = base + "-" + std::to_string(n);
    // The writer reports a copy it cannot write.
    writer_->Write(target, std::move(*bytes));
    engine::Log::Warning(MODULE, path + " holds values out of bounds; the original is kept as " + target);
    return true;
}

}  // namespace huck

#include "game/data/RecordStore.hpp"

#include <cstdio>
#include <filesystem>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/LocalClock.hpp"
#include "engine/services/Services.hpp"

namespace huck {
namespace {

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

bool RecordStore::KeepDamagedAside(const std::string& key, const std::string& damage) {
    engine::Services& services = velkor_->services();
    const std::string why = Printable(damage);
    std::string aside;
    if (SettingsUtils::KeepAside(services, key, &aside)) {
        engine::Log::Warning(
            MODULE, SettingsUtils::FilePath(services, key) + " cannot be read (" + why + "); kept aside as " + aside);
        return true;
    }
    blocked_.insert(key);
    engine::Log::Error(MODULE, SettingsUtils::FilePath(services, key) + " cannot be read (" + why +
                                   ") nor moved aside; it is left as it is and not saved over");
    return false;
}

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
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (!engine::ReplaceFile(target, *bytes, &error, &services.fileFaults())) {
        engine::Log::Error(MODULE, "cannot keep a copy of " + path + " before repairing it: " + error);
        return false;
    }
    engine::Log::Warning(MODULE, path + " holds values out of bounds; the original is kept as " + target);
    return true;
}

}  // namespace huck

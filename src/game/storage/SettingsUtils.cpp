/*
 * Does the file and preference work behind the saved records. Each record key maps to one JSON
 * file in the data folder, and CheckKey guards the keys before a path is used for saving, loading
 * or moving aside. Writes go through a replace step, and unreadable files are renamed instead of
 * being overwritten.
 */
#include "game/storage/SettingsUtils.hpp"


namespace huck {
namespace {
constexpr const char* MODULE = "storage";
}

std::string SettingsUtils::FolderPath(const engine::Services& services) {
    return services.dataFolder() + storageFolder;
}

std::string SettingsUtils::FilePath(const engine::Services& services, const std::string& dataKey) {
    return FolderPath(services) + "/" + dataKey + ".json";
}

// "progress" passes, while an empty key, "a/b", "." and ".." are refused and logged.
bool SettingsUtils::CheckKey(const std::string& dataKey) {
    // Keys are names of files in the data folder, never paths.
    if (!dataKey.empty() && dataKey.find('/') == std::string::npos && dataKey != "." && dataKey != "..")
        return true;
    engine::Log::Error(MODULE, "refused record key \"" + dataKey + "\": not a plain file name");
    return false;
}

bool SettingsUtils::WriteFile(engine::Services& services, const std::string& dataKey, const std::string& text,
                              std::string* error) {
    std::string why;
    // The folder must exist before the file is replaced; if creating it fails, the replace is not
    // tried and `why` holds the folder's error.
    if (!engine::EnsureFolder(FolderPath(services), &why) ||
        !engine::ReplaceFile(FilePath(services, dataKey), text, &why, &services.fileFaults())) {
        if (error)
            *error = why;
        else
            engine::Log::Error(MODULE, "cannot save " + dataKey + ": " + why);
        return false;
    }
    // Cleared on success, so a string reused by the caller doesn't carry an earlier failure.
    if (error) error->clear();
    return true;
}

void SettingsUtils::ReportDamaged(engine::Services& services, const std::string& dataKey,
                                  const std::string& message) {
    std::string aside;
    // The warning is logged only once the file has been moved, since it names the new place;
    // KeepAside logs its own failures.
    if (KeepAside(services, dataKey, &aside))
        engine::Log::Warning(MODULE,
                             FilePath(services, dataKey) + " cannot be read (" + message + "); kept aside as " + aside);
}

bool SettingsUtils::KeepAside(engine::Services& services, const std::string& dataKey, std::string* newPath) {
    if (!CheckKey(dataKey)) return false;
    std::string error;
    // The suffix comes from the clock's present time, which tells damaged copies of the same key
    // apart.
    if (!engine::MoveAside(FilePath(services, dataKey), engine::DamagedSuffix(services.clock().Now()), newPath,
                           &error)) {
        engine::Log::Error(MODULE, error);
        return false;
    }
    return true;
}

bool SettingsUtils::SaveToPref(engine::Services& services, const std::string& key, const std::string& value) {
    engine::Prefs& prefs = services.prefs();
    prefs.SetString(key, value);
    // Each store flushes at once, so the result tells whether the value reached the disk.
    return prefs.Flush();
}

bool SettingsUtils::SaveToPref(engine::Services& services, const std::string& key, int value) {
    engine::Prefs& prefs = services.prefs();
    prefs.SetInt(key, value);
    return prefs.Flush();
}

std::string SettingsUtils::GetStringFromPrefs(engine::Services& services, const std::string& key) {
    return services.prefs().GetString(key);
}

int SettingsUtils::GetIntFromPrefs(engine::Services& services, const std::string& key) {
    return services.prefs().GetInt(key);
}

}  // namespace huck

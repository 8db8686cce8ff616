#include "game/storage/SettingsUtils.hpp"

#include "engine/device/DataFolder.hpp"
#include "engine/device/Prefs.hpp"

namespace huck {
namespace {
constexpr const char* MODULE = "storage";
}

std::string SettingsUtils::FolderPath() { return engine::DataFolder::Path() + storageFolder; }

std::string SettingsUtils::FilePath(const std::string& dataKey) {
    return FolderPath() + "/" + dataKey + ".json";
}

bool SettingsUtils::CheckKey(const std::string& dataKey) {
    // Keys are names of files in the data folder, never paths.
    if (!dataKey.empty() && dataKey.find('/') == std::string::npos && dataKey != "." && dataKey != "..")
        return true;
    engine::Log::Error(MODULE, "refused record key \"" + dataKey + "\": not a plain file name");
    return false;
}

bool SettingsUtils::WriteFile(const std::string& dataKey, const std::string& text, std::string* error) {
    std::string why;
    if (!engine::EnsureFolder(FolderPath(), &why) || !engine::ReplaceFile(FilePath(dataKey), text, &why)) {
        if (error)
            *error = why;
        else
            engine::Log::Error(MODULE, "cannot save " + dataKey + ": " + why);
        return false;
    }
    if (error) error->clear();
    return true;
}

void SettingsUtils::ReportDamaged(const std::string& dataKey, const std::string& message) {
    std::string aside;
    if (KeepAside(dataKey, &aside))
        engine::Log::Warning(MODULE,
                             FilePath(dataKey) + " cannot be read (" + message + "); kept aside as " + aside);
}

bool SettingsUtils::KeepAside(const std::string& dataKey, std::string* newPath) {
    if (!CheckKey(dataKey)) return false;
    std::string error;
    if (!engine::MoveAside(FilePath(dataKey), engine::DamagedSuffix(), newPath, &error)) {
        engine::Log::Error(MODULE, error);
        return false;
    }
    return true;
}

bool SettingsUtils::SaveToPref(const std::string& key, const std::string& value) {
    engine::Prefs& prefs = engine::Prefs::Default();
    prefs.SetString(key, value);
    return prefs.Flush();
}

bool SettingsUtils::SaveToPref(const std::string& key, int value) {
    engine::Prefs& prefs = engine::Prefs::Default();
    prefs.SetInt(key, value);
    return prefs.Flush();
}

std::string SettingsUtils::GetStringFromPrefs(const std::string& key) {
    return engine::Prefs::Default().GetString(key);
}

int SettingsUtils::GetIntFromPrefs(const std::string& key) { return engine::Prefs::Default().GetInt(key); }

}  // namespace huck

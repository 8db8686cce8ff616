#pragma once
#include <concepts>
#include <optional>
#include <string>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/FileWriter.hpp"
#include "engine/device/Json.hpp"
#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"

namespace huck {

enum class LoadStatus { Missing, Ok, Damaged };

template <class T>
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<T> record;  // set only when Ok
    std::string message;      // why a Damaged file could not be read
};

// Anything with a mute flag, such as an audio source.
template <class A>
concept Mutable = requires(A& source) {
    { source.mute } -> std::convertible_to<bool>;
    source.mute = true;
};

// Saved records as JSON files in a services context's data folder, and its preference store.
class SettingsUtils {
public:
    static constexpr const char* storageFolder = "/data";

    // The persistent data folder followed by storageFolder.
    static std::string FolderPath(const engine::Services& services);
    // The file of a record key: FolderPath() + "/" + dataKey + ".json".
    static std::string FilePath(const engine::Services& services, const std::string& dataKey);

    // Writes the record's JSON text to its file, creating the folder, replacing the file atomically.
    // False when it could not; the old file is then unchanged. The failure is logged, or handed to
    // `error` when one is given (the caller then reports it).
    template <class T>
    static bool Save(engine::Services& services, const std::string& dataKey, const T& data,
                     std::string* error = nullptr) {
        if (!CheckKey(dataKey)) return false;
        return WriteFile(services, dataKey, engine::ToJsonText(data), error);
    }

    // Hands a copy of the record to `writer` for the key's file: the writer encodes it on its own
    // thread (a record's Fields are plain values, so the copy owns all it encodes), creates the
    // folder, replaces the file atomically and reports a write that fails. False (logged) for an
    // unusable key, or when the writer writes in place and that failed.
    template <class T>
    static bool Save(const engine::Services& services, const std::string& dataKey, const T& data,
                     engine::FileWriter& writer) {
        if (!CheckKey(dataKey)) return false;
        return writer.Write(FilePath(services, dataKey), engine::FileWriter::BytesMaker([record = data] {
                                return engine::ToJsonText(record);
                            }));
    }

    // Missing, Ok with the record, or Damaged with the reason (the file is left where it is: see
    // KeepAside). Never creates the folder.
    template <class T>
    static LoadResult<T> LoadChecked(engine::Services& services, const std::string& dataKey) {
        LoadResult<T> result;
        if (!CheckKey(dataKey)) {
            result.status = LoadStatus::Damaged;
            result.message = "unusable key \"" + dataKey + "\"";
            return result;
        }
        std::string error;
        const std::optional<std::string> text = engine::ReadWholeFile(FilePath(services, dataKey), &error);
        if (!text) {
            result.status = error.empty() ? LoadStatus::Missing : LoadStatus::Damaged;
            result.message = error;
            return result;
        }
        return ReadRecord<T>(*text);
    }

    // The record held by the text of a file: Ok with it, or Damaged with the reason.
    template <class T>
    static LoadResult<T> ReadRecord(std::string_view text) {
        LoadResult<T> result;
        std::string error;
        // A file the game wrote itself is valid JSON naming each member once, and holds every member
        // of its record (but those a record of its version did not have yet): anything else is not
        // the record as saved, and taking defaults for the rest would quietly lose progress.
        engine::Json json;
        T record{};
        if (!engine::ParseRecordText(text, json, &error) || !engine::FromJson(json, record, &error)) {
            result.status = LoadStatus::Damaged;
            result.message = error;
            return result;
        }
        for (const std::string& member : engine::AbsentMembers<T>(json)) {
            if (MayLack(record, member)) continue;
            result.status = LoadStatus::Damaged;
            result.message = "member '" + member + "' is missing";
            return result;
        }
        result.status = LoadStatus::Ok;
        result.record = std::move(record);
        return result;
    }

    // The record, or none when the file is missing or damaged. A damaged file is kept aside (and
    // logged) here, since a caller that only sees none will save defaults over it.
    template <class T>
    static std::optional<T> Load(engine::Services& services, const std::string& dataKey) {
        LoadResult<T> result = LoadChecked<T>(services, dataKey);
        if (result.status == LoadStatus::Damaged) ReportDamaged(services, dataKey, result.message);
        return std::move(result.record);
    }

    // Renames the key's file to "<key>.json.damaged-YYYYMMDD-HHMMSS" (never over another file).
    static bool KeepAside(engine::Services& services, const std::string& dataKey, std::string* newPath = nullptr);

    // Store in the preference store, then flush it to disk. False (logged) when the flush failed.
    static bool SaveToPref(engine::Services& services, const std::string& key, const std::string& value);
    static bool SaveToPref(engine::Services& services, const std::string& key, int value);
    static std::string GetStringFromPrefs(engine::Services& services, const std::string& key);
    static int GetIntFromPrefs(engine::Services& services, const std::string& key);

    // Flips the mute flag; returns the new flag (true = muted).
    template <Mutable A>
    static bool ToggleSound(A& audioSource) {
        audioSource.mute = !audioSource.mute;
        return audioSource.mute;
    }
    template <Mutable A>
    static void EnableSound(A& audioSource, bool enable) {
        audioSource.mute = !enable;
    }

private:
    // A record may say which members an older version of it did not store yet.
    template <class T>
    static bool MayLack(const T& record, const std::string& member) {
        if constexpr (requires { { record.MayLack(member) } -> std::convertible_to<bool>; })
            return record.MayLack(member);
        else
            return false;
    }

    static bool CheckKey(const std::string& dataKey);
    static bool WriteFile(engine::Services& services, const std::string& dataKey, const std::string& text,
                          std::string* error);
    static void ReportDamaged(engine::Services& services, const std::string& dataKey, const std::string& message);
};

}  // namespace huck

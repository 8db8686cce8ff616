#pragma once
#include <set>
#include <string>
#include <utility>

#include "engine/device/Log.hpp"
#include "game/publisher/Velkor.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace huck {

// Where a record read by RecordStore came from.
enum class RecordOrigin {
    Missing,    // no file under the key: a first start, or the file was removed
    Stored,     // the key's own file
    Backup,     // the key's file could not be read (it is kept aside); this is the last good copy
    KeptAside,  // the key's file could not be read (it is kept aside) and there is no good copy
    Blocked,    // the key's file could not be read and could not be moved aside either
};

template <class T>
struct RecordRead {
    RecordOrigin origin = RecordOrigin::Missing;
    T record{};
};

// Saved records through the publisher facade, with the rules for files that cannot be read:
//  - every save replaces the file atomically (the storage utility does) and, for records the game
//    reads back, once that has worked writes the same record as the last good copy under
//    BackupKey(key) (also atomically);
//  - a file that cannot be read as its record is moved aside (".damaged-<stamp>") and logged, and
//    the last good copy is read instead; a last good copy that cannot be read is moved aside too;
//  - a damaged file that cannot be moved aside is never overwritten: saves of that key are skipped
//    for the life of this store (the load logs why), so the game goes on from memory.
class RecordStore {
public:
    static constexpr const char* MODULE = "storage";

    explicit RecordStore(Velkor::Velkor& velkor) : velkor_(&velkor) {}

    static std::string BackupKey(const std::string& key) { return key + ".bak"; }

    // `withBackup`: once the file is written, refresh the last good copy as well. Records that are
    // never read back need none.
    template <class T>
    void Save(const std::string& key, const T& record, bool withBackup) {
        if (IsBlocked(key)) return;
        if (velkor_->SaveUserData(key, record) && withBackup) SaveBackupOnly(key, record);
    }

    template <class T>
    void SaveBackupOnly(const std::string& key, const T& record) {
        if (!IsBlocked(BackupKey(key))) velkor_->SaveUserData(BackupKey(key), record);
    }

    // True when a file (readable or not) is stored under the key.
    template <class T>
    bool Exists(const std::string& key) {
        return velkor_->GetUserDataChecked<T>(key).status != LoadStatus::Missing;
    }

    template <class T>
    RecordRead<T> Load(const std::string& key) {
        RecordRead<T> read;
        auto stored = velkor_->GetUserDataChecked<T>(key);
        if (stored.status == LoadStatus::Ok) {
            read.origin = RecordOrigin::Stored;
            read.record = std::move(*stored.record);
            return read;
        }
        if (stored.status == LoadStatus::Missing) return read;

        if (!KeepDamagedAside(key, stored.message)) {
            read.origin = RecordOrigin::Blocked;
            return read;
        }
        const std::string backupKey = BackupKey(key);
        auto backup = velkor_->GetUserDataChecked<T>(backupKey);
        if (backup.status == LoadStatus::Ok) {
            engine::Log::Warning(MODULE, key + ": going on from the last good copy " + backupKey);
            read.origin = RecordOrigin::Backup;
            read.record = std::move(*backup.record);
            return read;
        }
        if (backup.status == LoadStatus::Damaged) KeepDamagedAside(backupKey, backup.message);
        engine::Log::Warning(MODULE, key + ": no last good copy; going on from the defaults");
        read.origin = RecordOrigin::KeptAside;
        return read;
    }

    // Keeps a copy of the key's file (or of its last good copy, when that was read) aside before a
    // repaired record replaces it, as "<file>.before-repair-<stamp>". False (logged) if it could not.
    bool KeepCopyAside(const std::string& key, RecordOrigin origin);

    bool IsBlocked(const std::string& key) const { return blocked_.count(key) != 0; }

private:
    bool KeepDamagedAside(const std::string& key, const std::string& damage);

    Velkor::Velkor* velkor_;
    std::set<std::string> blocked_;
};

}  // namespace huck

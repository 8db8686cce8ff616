#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/device/FileWriter.hpp"
#include "engine/device/Json.hpp"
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
//  - every save hands the record to the writer, which replaces the file atomically (on its own
//    thread when it has one);
//  - for records the game reads back, a record read cleanly from its own file at load is kept as
//    the last good copy under BackupKey(key) (written only when it differs from the copy there), so
//    the copy holds the record as it was at the last clean start;
//  - a file that cannot be read as its record is moved aside (".damaged-<stamp>") and logged, and
//    the last good copy is read instead; a last good copy that cannot be read is moved aside too;
//  - a damaged file that cannot be moved aside is never overwritten: saves of that key are skipped
//    for the life of this store (the load logs why), so the game goes on from memory.
// A load waits for the writer first when the key's file is still waiting to be written.
class RecordStore {
public:
    static constexpr const char* MODULE = "storage";

    // `writer`: the runner's writer, which outlives the store; none: the store writes in place
    // through a writer of its own.
    RecordStore(Velkor::Velkor& velkor, engine::FileWriter* writer);

    static std::string BackupKey(const std::string& key) { return key + ".bak"; }

    template <class T>
    void Save(const std::string& key, const T& record) {
        if (!IsBlocked(key)) velkor_->SaveUserData(key, record, *writer_);
    }

    // Keeps `record`, just read cleanly (and repaired where it had to be), as the key's last good copy.
    template <class T>
    void KeepLastGoodCopy(const std::string& key, const T& record) {
        WriteBackupIfChanged(key, engine::ToJsonText(record));
    }

    // True when a file (readable or not) is stored under the key, or is waiting to be written.
    bool Exists(const std::string& key) const;

    template <class T>
    RecordRead<T> Load(const std::string& key) {
        WaitForWrites(key);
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
    // repaired record replaces it, as "<file>.before-repair-<stamp>". False (logged) if it could not
    // be read; the writer reports a copy it cannot write.
    bool KeepCopyAside(const std::string& key, RecordOrigin origin);

    bool IsBlocked(const std::string& key) const { return blocked_.count(key) != 0; }

    // Files whose last write failed are written again; returns at once.
    void Flush() { writer_->Flush(); }
    // False while some saved file's latest bytes could not be written.
    bool SavingWorks() const { return writer_->SavingWorks(); }
    engine::FileWriter& writer() const { return *writer_; }

private:
    bool KeepDamagedAside(const std::string& key, const std::string& damage);
    void WriteBackupIfChanged(const std::string& key, std::string bytes);
    // Until the writer has written the key's file and its last good copy (only ever true at load).
    void WaitForWrites(const std::string& key);

    Velkor::Velkor* velkor_;
    std::unique_ptr<engine::FileWriter> ownWriter_;
    engine::FileWriter* writer_;
    std::set<std::string> blocked_;
};

}  // namespace huck

/*
 * Loads, repairs and saves the player's progress, and works out the values of play that follow
 * from it and from the hub's tuning tables. Awake builds the record store and then loads; the load
 * merges the stored fields by version, repairs them and makes sure both outfits exist. The
 * persisted setters end in SaveUserData, so applying a loaded record also rewrites it in the
 * current version. The derived values below are computed at each call from userData, the tables or
 * the scene's random source.
 */
#include "game/data/GameData.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.hpp"
#include "engine/device/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "game/data/RecordStore.hpp"
#include "game/publisher/Velkor.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "GameData";

// Entry i of a cycling table, for an i that may run past its end (non-negative i only).
template <class T>
const T& Cycled(const std::vector<T>& table, int i) {
    // The table must not be empty, since the remainder would divide by zero; callers test for that
    // first. With five entries, i = 5 reads entry 0 again.
    return table[static_cast<std::size_t>(i % static_cast<int>(table.size()))];
}

}  // namespace

// Constructor and destructor are defined here, where RecordStore.hpp is included, because
// destroying the unique_ptr member needs the complete type.
GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::Awake() {
    // The order matters: the store is built on the facade, and the load asserts that the store
    // exists.
    velkor = &Velkor::CREATOR::GetVelkor(scene().services());
    records_ = std::make_unique<RecordStore>(*velkor, scene().services().fileWriter());
    LoadUserData();
}

// ---- Saved progress ----

void GameData::SaveUserData() {
    // The stamp is set on every save, so an older record counts as current from its first save on,
    // and later loads no longer apply the upgrade rules to it.
    userData.dataVersion = USER_DATA_VERSION;
    if (records_) records_->Save(UserData::USER_DATA_KEY, userData);
}

void GameData::LoadUserData() {
    assert(records_ && "the data hub loads the progress once it has the facade (Awake)");
    bool loadedClean = false;
    // Each turn reads first and saves the defaults only when no record came back. With a limit of
    // 3 that makes at most three saves and four reads, the last read checking the third save.
    for (int savesOfDefaults = 0;; ++savesOfDefaults) {
        const RecordRead<UserData> read = records_->Load<UserData>(UserData::USER_DATA_KEY);
        if (read.origin == RecordOrigin::Stored || read.origin == RecordOrigin::Backup) {
            ApplyLoadedRecord(read);
            // A record recovered from the backup is applied like any other but does not count as
            // clean, which matters for the copy made at the end.
            loadedClean = read.origin == RecordOrigin::Stored;
            break;
        }
        if (read.origin == RecordOrigin::Blocked) {
            // The unreadable file stays as it is and is not saved over.
            engine::Log::Error(MODULE,
                               "the saved progress cannot be read; playing from the defaults in memory");
            break;
        }
        if (savesOfDefaults == MAX_LOAD_ATTEMPTS) {
            engine::Log::Error(MODULE, "the saved progress cannot be stored (" +
                                           std::to_string(MAX_LOAD_ATTEMPTS) +
                                           " attempts); playing from memory");
            break;
        }
        // A first start, or the unreadable file is out of the way: store the defaults, read them back
        // (the read waits for the writer).
        SaveUserData();
    }
    EnsureOutfits();
    // Only a record read from its own file refreshes the last good copy. Defaults count too once
    // they have been stored and read back; a backup or defaults held only in memory do not.
    if (loadedClean) records_->KeepLastGoodCopy(UserData::USER_DATA_KEY, userData);
}

void GameData::ApplyLoadedRecord(const RecordRead<UserData>& read) {
    const UserData& stored = read.record;
    // The record as it will be: the defaults, and what the stored version supplies.
    UserData merged;
    merged.level = stored.level;
    merged.zone = stored.zone;
    merged.bestScore = stored.bestScore;
    merged.attempt = stored.attempt;
    merged.sound = stored.sound;
    merged.vibration = stored.vibration;
    // Each flag stands for a group of fields the stored version already had. A version 2 record
    // supplies the match fields, while its section progress keeps the default and its outfits are
    // not loaded.
    const bool hasMatches = stored.dataVersion >= 2;
    const bool hasOutfits = stored.dataVersion >= 3;
    if (hasMatches) {
        merged.colorIndex = stored.colorIndex;
        merged.currentChampionshipIndex = stored.currentChampionshipIndex;
        merged.currentLeagueIndex = stored.currentLeagueIndex;
        merged.currentLeaguePos = stored.currentLeaguePos;
        merged.playerTeamName = stored.playerTeamName;
        merged.opponentTeamName = stored.opponentTeamName;
        merged.money = stored.money;
        merged.playerScore = stored.playerScore;
        merged.opponentScore = stored.opponentScore;
        merged.gameNumber = stored.gameNumber;
        merged.tournamentNumber = stored.tournamentNumber;
    }
    if (hasOutfits) merged.sectionUnlockProgress = stored.sectionUnlockProgress;

    const std::vector<std::string> repairs = RepairOutOfBounds(merged);
    if (!repairs.empty()) {
        // The copy has to be made before the setters below run, because their saves replace the
        // stored record with the repaired one.
        records_->KeepCopyAside(UserData::USER_DATA_KEY, read.origin);
        for (const std::string& line : repairs)
            engine::Log::Warning(MODULE, "saved progress repaired: " + line);
    }
    if (stored.dataVersion < USER_DATA_VERSION)
        engine::Log::Info(MODULE, "saved progress of version " + std::to_string(stored.dataVersion) +
                                      " upgraded to version " + std::to_string(USER_DATA_VERSION));

    // Every copy below saves the whole record. Taking the merged values first means each of those
    // saves writes the complete record, never one with later fields still at their defaults.
    merged.clothingState = userData.clothingState;
    merged.opponentClothingState = userData.opponentClothingState;
    // This assignment replaces the outfit pointers as well, which is why both were carried over
    // into merged first.
    userData = merged;

    SetLevel(merged.level);
    SetZone(merged.zone);
    SetBestScore(merged.bestScore);
    SetAttempt(merged.attempt);
    SetSound(merged.sound);
    SetVibration(merged.vibration);
    if (hasMatches) {
        SetColorIndex(merged.colorIndex);
        SetCurrentChampionshipIndex(merged.currentChampionshipIndex);
        SetCurrentLeagueIndex(merged.currentLeagueIndex);
        SetCurrentLeaguePos(merged.currentLeaguePos);
        SetPlayerTeamName(merged.playerTeamName);
        SetOpponentTeamName(merged.opponentTeamName);
        SetMoney(merged.money);
        SetPlayerScore(merged.playerScore);
        SetOpponentScore(merged.opponentScore);
        SetGameNumber(merged.gameNumber);
        SetTournamentNumber(merged.tournamentNumber);
    }
    // For older records this step is skipped, and EnsureOutfits creates the missing outfits once
    // the load loop has ended.
    if (hasOutfits) {
        LoadUserClothes();
        SetSectionUnlockProgress(merged.sectionUnlockProgress);
    }
}

// Changes the record in place and returns a line such as "money -5 -> 0" for each change. An empty
// result tells the caller that nothing was touched, so no copy is kept aside and nothing is
// logged.
std::vector<std::string> GameData::RepairOutOfBounds(UserData& record) const {
    std::vector<std::string> repairs;
    auto atLeast = [&](const char* name, int& field, int least) {
        if (field >= least) return;
        repairs.push_back(std::string(name) + " " + std::to_string(field) + " -> " + std::to_string(least));
        field = least;
    };
    atLeast("level", record.level, 1);
    atLeast("gameNumber", record.gameNumber, 1);
    atLeast("tournamentNumber", record.tournamentNumber, 1);
    atLeast("bestScore", record.bestScore, 0);
    atLeast("attempt", record.attempt, 0);
    atLeast("money", record.money, 0);
    atLeast("colorIndex", record.colorIndex, 0);
    atLeast("currentLeaguePos", record.currentLeaguePos, 0);
    atLeast("currentLeagueIndex", record.currentLeagueIndex, 0);
    atLeast("currentChampionshipIndex", record.currentChampionshipIndex, 0);
    atLeast("playerScore", record.playerScore, 0);
    atLeast("opponentScore", record.opponentScore, 0);

    // From above too: the game counts on from these, and a counter at INT_MAX would overflow.
    auto atMost = [&](const char* name, int& field) {
        if (field <= UserData::MAX_COUNT) return;
        repairs.push_back(std::string(name) + " " + std::to_string(field) + " -> " +
                          std::to_string(UserData::MAX_COUNT));
        field = UserData::MAX_COUNT;
    };
    atMost("level", record.level);
    atMost("gameNumber", record.gameNumber);
    atMost("tournamentNumber", record.tournamentNumber);
    // Zone is bounded from above only. The league position is absent from this list because its
    // ceiling is the length of the score table, applied below.
    atMost("zone", record.zone);
    atMost("bestScore", record.bestScore);
    atMost("attempt", record.attempt);
    atMost("money", record.money);
    atMost("colorIndex", record.colorIndex);
    atMost("currentLeagueIndex", record.currentLeagueIndex);
    atMost("currentChampionshipIndex", record.currentChampionshipIndex);
    atMost("playerScore", record.playerScore);
    atMost("opponentScore", record.opponentScore);

    // With the four default entries the last position is 3, so a stored 7 becomes 3. An empty
    // table would give -1, which is raised to 0.
    const int lastPos = std::max(static_cast<int>(DotsStack.size()) - 1, 0);
    if (record.currentLeaguePos > lastPos) {
        repairs.push_back("currentLeaguePos " + std::to_string(record.currentLeaguePos) + " -> " +
                          std::to_string(lastPos));
        record.currentLeaguePos = lastPos;
    }
    const float progress = record.sectionUnlockProgress;
    // NaN is tested separately because it compares false with both limits, so clamp would hand it
    // back unchanged.
    const float bounded = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    if (bounded != progress || std::isnan(progress)) {
        repairs.push_back("sectionUnlockProgress " + std::to_string(progress) + " -> " +
                          std::to_string(bounded));
        record.sectionUnlockProgress = bounded;
    }
    return repairs;
}

void GameData::EnsureOutfits() {
    // Records older than the outfits, or a progress that could not be stored, leave them unloaded;
    // the rest of the game always finds both.
    if (!userData.clothingState) userData.clothingState = std::make_shared<ClothingState>(false);
    if (!userData.opponentClothingState)
        userData.opponentClothingState = std::make_shared<ClothingState>(true);
}

void GameData::FlushSaves() {
    // Does nothing before Awake has built the store.
    if (records_) records_->Flush();
}

// Without a store nothing has been written, so nothing can have failed and the answer is true.
bool GameData::SavingWorks() const { return !records_ || records_->SavingWorks(); }

// ---- Derived values ----

int GameData::FeverThrowQuality() const {
    // The target zone is held within 0 and finalIndex, then turned back into a distance. From zone
    // 7 with a reach of 3 and the finish at 9, the target 10 becomes 9 and the result is 2.
    return std::min(std::max(CurrentZoneIndex + FeverQualityResultIndex, 0), finalIndex) - CurrentZoneIndex;
}

bool GameData::IsFeverThrowReady() {
    // A gauge that overshoots 1.0 still counts as full.
    isFeverThrow = FeverProgression >= 1.0f;
    return isFeverThrow;
}

float GameData::FeverHeightYOffset() {
    if (feverHeightYOffset.empty()) return currentFeverHeight = 0.0f;
    // A reach outside 1 .. the table's length takes the nearest entry.
    const int last = static_cast<int>(feverHeightYOffset.size()) - 1;
    // Reach 2 reads entry 1, which is 15 in the default table; reach 0, at the finish, gives -1
    // and falls back to entry 0.
    const int i = std::clamp(FeverThrowQuality() - 1, 0, last);
    currentFeverHeight = feverHeightYOffset[static_cast<std::size_t>(i)];
    return currentFeverHeight;
}

int GameData::CurrentMaxScore() const {
    if (DotsStack.empty()) return 0;
    const int last = static_cast<int>(DotsStack.size()) - 1;
    // The position is clamped again here, since its setter stores any value and the repair runs
    // only on load.
    return DotsStack[static_cast<std::size_t>(std::clamp(userData.currentLeaguePos, 0, last))];
}

int GameData::StartZoneIndexCalculated() const {
    const int level = std::max(userData.level, 1);
    const std::vector<int>& table = level <= easyLevelsCap ? easyLevelsIndexes : ordinaryLevelsIndexes;
    if (table.empty()) return 0;
    // The table gives the number of throws, counted back from the finish. Level 1 starts at 9 - 6
    // = 3; level 6 takes entry 5 % 5 = 0 of the ordinary table and starts at 9 - 5 = 4.
    return std::clamp(finalIndex - Cycled(table, level - 1), 0, std::max(finalIndex, 0));
}

engine::Template GameData::CurrentLevelPrefab() const {
    const int level = std::max(userData.level, 1);
    const bool easy = level <= easyLevelsCap;
    const std::vector<engine::Template>& list = easy ? easyLevelPrefabs : levelPrefabs;
    if (list.empty()) {
        engine::Log::Error(MODULE, easy ? "no easy level templates" : "no level templates");
        return {};
    }
    // Later levels count from the first one after the easy cap: with a cap of 5, level 6 gives
    // index 0. Both indexes are non-negative, as Cycled requires.
    return Cycled(list, easy ? level - 1 : level - easyLevelsCap - 1);
}

float GameData::RandomStickmanDefenceRadius() const {
    return scene().random().Range(stickmanDefenceRadiusMin, stickmanDefenceRadiusMax);
}

float GameData::RandomFloat() const { return scene().random().Range(randomFloatMin, randomFloatMax); }

int GameData::RandomInt() const {
    if (randomIntMax <= randomIntMin) return randomIntMin;
    // Both ends included; counted in 64 bits so the widest range cannot overflow.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(randomIntMax) - randomIntMin) + 1u;
    // With the default bounds 0 and 1 the span is 2, so the remainder is 0 or 1. The sum is also
    // formed in 64 bits and narrowed only once it lies within the bounds.
    return static_cast<int>(randomIntMin +
                            static_cast<std::int64_t>(scene().random().NextU64() % span));
}

float GameData::RandomSign() const { return scene().random().Value() > 0.5f ? 1.0f : -1.0f; }

glm::vec3 GameData::RandomVector() const {
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        // The magnitude is drawn in a statement of its own because C++ does not fix the order in
        // which a product's operands are evaluated; this way each axis draws magnitude, then sign.
        const float magnitude = RandomFloat();
        v[i] = magnitude * RandomSign();
    }
    return v;
}

engine::Template GameData::RandomPrefab() const {
    if (prefabs.empty()) {
        engine::Log::Info(MODULE, "no prefabs");
        return {};
    }
    const int count = static_cast<int>(prefabs.size());
    // This relies on the integer Range leaving out its upper end, as an index equal to count would
    // lie past the list.
    return prefabs[static_cast<std::size_t>(scene().random().Range(0, count))];
}

float GameData::SpawnTimer() const { return scene().random().Range(spawnTimerMin, spawnTimerMax); }

}  // namespace huck

// The saved progress on disk: first start, the version rules, every change saved at once, damaged
// files, values out of bounds and a data folder that cannot be written.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Json.hpp"
#include "engine/device/LocalClock.hpp"
#include "game/data/RecordStore.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;
using huck_test::FileOf;
using huck_test::GameHub;
using huck_test::ReadText;
using huck_test::WriteText;

namespace {

// Several tests also spell this key out in file names such as USER_DATA.json.damaged-, so a change
// of the key has to be made in those strings as well.
const std::string KEY = UserData::USER_DATA_KEY;

// A GameHub built on `services` stands for one start of the game. What a test puts into the folder
// beforehand is what that start reads, and a second hub on the same services sees what the first
// left on disk.
class UserDataStorageTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        folder = SettingsUtils::FolderPath(*services);
    }

    // Reads the file anew at each call, so it shows what is on disk and not what a hub holds in
    // memory. A file that is not JSON makes parse throw, which fails the test.
    engine::Json StoredRecord() const { return engine::Json::parse(ReadText(FileOf(*services, KEY))); }

    // The folder is created first because the tests that use this have either just removed it or
    // not yet started a hub.
    void WriteStored(const std::string& text) const {
        std::filesystem::create_directories(folder);
        WriteText(FileOf(*services, KEY), text);
    }

    // Names in the data folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        // rfind from position 0 can match only at the very start of the name, so this is a plain
        // prefix test.
        for (const std::string& name : Entries(folder))
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }

    // A record of the current version with no field at its default.
    static engine::Json Seasoned() {
        // The values also lie within their bounds, so a test that alters one member can expect the
        // others back unchanged. 0.5 is exact in binary and survives the trip through a float
        // without rounding.
        return engine::Json::parse(
            R"({"dataVersion":4,"level":23,"gameNumber":5,"tournamentNumber":2,"zone":3,
            "bestScore":8,"attempt":40,"money":310,"sound":false,"vibration":false,"colorIndex":6,
            "currentLeaguePos":2,"currentLeagueIndex":1,"currentChampionshipIndex":1,"playerTeamName":"ACES",
            "opponentTeamName":"Riot","playerScore":1,"opponentScore":2,"sectionUnlockProgress":0.5})");
    }

    std::string folder;
};

TEST_F(UserDataStorageTest, FirstStartStoresTheDefaultsWithMembersInOrder) {
    GameHub hub{*services};
    const engine::Json stored = StoredRecord();
    std::vector<std::string> members;
    // The order matters as well as the names: level comes before gameNumber, so a JSON type that
    // sorted its members would fail here.
    for (auto it = stored.begin(); it != stored.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{
                           "dataVersion", "level", "gameNumber", "tournamentNumber", "zone", "bestScore",
                           "attempt", "money", "sound", "vibration", "colorIndex", "currentLeaguePos",
                           "currentLeagueIndex", "currentChampionshipIndex", "playerTeamName",
                           "opponentTeamName", "playerScore", "opponentScore", "sectionUnlockProgress"}));
    EXPECT_EQ(stored["dataVersion"], 4);
    EXPECT_EQ(stored["level"], 1);
    EXPECT_EQ(stored["sound"], true);
    EXPECT_EQ(stored["playerTeamName"], "MY TEAM");
    EXPECT_EQ(stored["opponentTeamName"], "OPPONENT");
    // The last good copy is the same record.
    EXPECT_EQ(engine::Json::parse(ReadText(FileOf(*services, RecordStore::BackupKey(KEY)))), stored);
    // The outfit is not a member of the record above. It is stored in files of its own, and the
    // first start has to write those too.
    ASSERT_TRUE(hub.data->UserClothingState());
    EXPECT_TRUE(std::filesystem::exists(FileOf(*services, "uBody")));
}

// Version 1 gives back only the basic progress, version 2 adds the match data and version 3 the
// outfits. With 310 money and body item 4 on disk, version 1 loads 0 and 0, version 2 loads 310
// and 0, version 3 loads 310 and 4.
TEST_F(UserDataStorageTest, OlderRecordsRestoreWhatTheirVersionHadAndAreUpgradedOnFirstRead) {
    struct Case {
        int version;
        // `matches` covers money, team names and the league, game and tournament counters;
        // `outfits` covers the clothing and the section unlock progress.
        bool matches, outfits;
    };
    for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        // Without this the next pass would find the upgraded record and the good copy left by the
        // pass before it.
        std::filesystem::remove_all(folder);
        // Even the version 1 record carries all the members, so the test shows that the version
        // number decides what is taken, not the mere presence of a member.
        engine::Json record = Seasoned();
        record["dataVersion"] = c.version;
        WriteStored(record.dump());
        // The body file is written for each version, so versions 1 and 2 must be seen to ignore an
        // outfit that is really there.
        ClothingItem body;
        body.ItemIndex = 4;
        body.UnlockedState = true;
        WriteText(FileOf(*services, "uBody"), engine::ToJsonText(body));

        GameHub hub{*services};
        const UserData& u = hub.data->userData;
        EXPECT_EQ(u.level, 23);
        EXPECT_EQ(u.zone, 3);
        EXPECT_EQ(u.bestScore, 8);
        EXPECT_EQ(u.attempt, 40);
        EXPECT_FALSE(u.sound);
        EXPECT_FALSE(u.vibration);
        EXPECT_EQ(u.money, c.matches ? 310 : 0);
        EXPECT_EQ(u.playerTeamName, c.matches ? "ACES" : "MY TEAM");
        EXPECT_EQ(u.opponentTeamName, c.matches ? "Riot" : "OPPONENT");
        EXPECT_EQ(u.currentLeaguePos, c.matches ? 2 : 0);
        EXPECT_EQ(u.gameNumber, c.matches ? 5 : 1);
        EXPECT_EQ(u.tournamentNumber, c.matches ? 2 : 1);
        EXPECT_EQ(u.sectionUnlockProgress, c.outfits ? 0.5f : 0.0f);
        ASSERT_TRUE(u.clothingState);
        EXPECT_EQ(u.clothingState->Body->ItemIndex, c.outfits ? 4 : 0);

        // No setter has been called, so a stored version of 4 proves that loading itself saved the
        // upgrade. For version 1 the ignored 310 is replaced on disk by 0.
        const engine::Json stored = StoredRecord();
        EXPECT_EQ(stored["dataVersion"], 4);
        EXPECT_EQ(stored["money"], c.matches ? 310 : 0);
        EXPECT_EQ(stored["level"], 23);
    }
}

TEST_F(UserDataStorageTest, EveryPersistedChangeIsInItsFileBeforeTheNextFrame) {
    GameHub hub{*services};
    GameData& g = *hub.data;
    // `expected` is a Json value so that one table can hold numbers, texts and flags. The lambdas
    // refer to the hub's data and must not outlive the hub.
    struct Case {
        const char* member;
        std::function<void()> change;
        engine::Json expected;
    };
    // The last row compares with the double 0.3. Widening 0.3f to a double gives about
    // 0.300000012, which is not equal, so the float has to be written in its short form, 0.3.
    const std::vector<Case> cases = {
        {"level", [&] { g.SetLevel(12); }, 12},
        {"money", [&] { g.SetMoney(275); }, 275},
        {"playerScore", [&] { g.SetPlayerScore(2); }, 2},
        {"opponentScore", [&] { g.SetOpponentScore(4); }, 4},
        {"currentLeaguePos", [&] { g.SetCurrentLeaguePos(3); }, 3},
        {"gameNumber", [&] { g.SetGameNumber(9); }, 9},
        {"playerTeamName", [&] { g.SetPlayerTeamName("HAMMERS"); }, "HAMMERS"},
        {"vibration", [&] { g.SetVibration(false); }, false},
        {"sectionUnlockProgress", [&] { g.SetSectionUnlockProgress(0.3f); }, 0.3},
    };
    for (const Case& c : cases) {
        c.change();
        hub.Step();
        EXPECT_EQ(StoredRecord()[c.member], c.expected) << c.member;
    }
    // Read back through a new hub, the float comes back to the same bits.
    GameHub again{*services};
    EXPECT_EQ(again.data->SectionUnlockProgress(), 0.3f);
    EXPECT_EQ(again.data->PlayerTeamName(), "HAMMERS");
}

struct Damage {
    const char* name;
    // A function rather than a string, so the 50 MB buffer is built only when its row runs and not
    // while the program starts up.
    std::function<std::string()> bytes;
};

std::string Junk(std::size_t size) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// Two tests walk this table, one with a last good copy on disk and one without. Each row must be
// refused as a whole, not repaired field by field. In the last row a reader that kept the second
// `level` would quietly turn level 30 into level 1.
const Damage DAMAGES[] = {
    {"empty file", [] { return std::string(); }},
    {"truncated JSON", [] { return std::string(R"({"dataVersion":4,"level":23,"gameNumber":5,"mon)"); }},
    {"text where a number belongs",
     [] { return std::string(R"({"dataVersion":4,"level":"twenty","money":310})"); }},
    {"50 MB of junk", [] { return Junk(50u << 20); }},
    // Parses, but cannot be the record as it was saved: taking the defaults for it would lose progress.
    {"a member missing",
     [] {
         engine::Json record = engine::Json::parse(R"({"dataVersion":4,"level":23,"gameNumber":5,
            "tournamentNumber":2,"zone":3,"bestScore":8,"attempt":40,"money":310,"sound":false,
            "vibration":false,"colorIndex":6,"currentLeaguePos":2,"currentLeagueIndex":1,
            "currentChampionshipIndex":1,"playerTeamName":"ACES","opponentTeamName":"Riot",
            "playerScore":1,"opponentScore":2,"sectionUnlockProgress":0.5})");
         // The record is otherwise complete and within bounds, so the missing level is the one
         // thing that can give it away.
         record.erase("level");
         return record.dump();
     }},
    {"a member given twice",
     [] { return std::string(R"({"dataVersion":4,"level":30,"level":1,"gameNumber":5,"tournamentNumber":2,)"
                             R"("zone":3,"bestScore":8,"attempt":40,"money":310,"sound":false,"vibration":false,)"
                             R"("colorIndex":6,"currentLeaguePos":2,"currentLeagueIndex":1,)"
                             R"("currentChampionshipIndex":1,"playerTeamName":"ACES","opponentTeamName":"Riot",)"
                             R"("playerScore":1,"opponentScore":2,"sectionUnlockProgress":0.5})"); }},
};

// Level 7 and money 120 are saved, a clean start copies them, then money 500 reaches the main file
// only. After the damage the game must come back with 7 and 120, not 500 and not the defaults.
TEST_F(UserDataStorageTest, DamagedRecordIsKeptAsideAndPlayGoesOnFromTheLastGoodCopy) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder);
        {
            // The inner braces end each hub before the next one starts, as separate runs of the
            // game would.
            GameHub earlier{*services};
            earlier.data->SetLevel(7);
            earlier.data->SetMoney(120);
        }
        { GameHub cleanStart{*services}; }  // reads the record cleanly: it becomes the last good copy
        {
            GameHub later{*services};  // a change after the last clean start is not in the copy
            later.data->SetMoney(500);
        }
        const std::string bytes = damage.bytes();
        WriteText(FileOf(*services, KEY), bytes);

        // The capture has to exist before the hub, because the damage is found and logged while
        // the hub is being built.
        huck_test::LogCapture log;
        GameHub hub{*services};
        EXPECT_EQ(hub.data->Level(), 7);
        EXPECT_EQ(hub.data->Money(), 120);
        EXPECT_TRUE(log.Contains("kept aside"));
        const auto aside = FilesStartingWith("USER_DATA.json.damaged-");
        // ASSERT, because the next line reads aside[0], which an empty list does not have.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(folder + "/" + aside[0]), bytes.size());
        // The main file has been rewritten from the copy, and the copy itself must still hold
        // level 7 and not the damaged content.
        EXPECT_EQ(StoredRecord()["level"], 7);
        EXPECT_EQ(engine::Json::parse(ReadText(FileOf(*services, RecordStore::BackupKey(KEY))))["level"], 7);

        // Saving must still work after the recovery. The file is read straight after the setter,
        // without another frame, so the setter itself has to write it.
        hub.Step(3);
        hub.data->SetMoney(130);
        EXPECT_EQ(StoredRecord()["money"], 130);
    }
}

// In a version 4 record a missing member counts as damage. Here money, team names and others are
// absent, but version 1 never had them, so nothing is moved aside.
TEST_F(UserDataStorageTest, AnOlderRecordMayLackTheMembersItsVersionDidNotHave) {
    WriteStored(R"({"dataVersion":1,"level":9,"zone":1,"bestScore":0,"attempt":12,"sound":true,"vibration":true})");
    huck_test::LogCapture log;
    GameHub hub{*services};
    EXPECT_EQ(hub.data->Level(), 9);
    EXPECT_EQ(hub.data->Attempt(), 12);
    EXPECT_FALSE(log.Contains("kept aside"));
    EXPECT_TRUE(FilesStartingWith("USER_DATA.json.damaged-").empty());
}

TEST_F(UserDataStorageTest, DamagedRecordWithoutALastGoodCopyStartsFromTheDefaults) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder);
        const std::string bytes = damage.bytes();
        WriteStored(bytes);

        GameHub hub{*services};
        EXPECT_EQ(hub.data->Level(), 1);
        EXPECT_EQ(hub.data->PlayerTeamName(), "MY TEAM");
        const auto aside = FilesStartingWith("USER_DATA.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // The content is compared in full, since with no copy to fall back on this file is all
        // that is left of the player's progress.
        EXPECT_EQ(ReadText(folder + "/" + aside[0]), bytes);
        // The defaults are already on disk in place of the damaged record before any change is
        // made.
        EXPECT_EQ(StoredRecord()["level"], 1);

        hub.Step(3);
        hub.data->SetLevel(2);
        EXPECT_EQ(StoredRecord()["level"], 2);
    }
}

// Unlike damage, a value out of bounds costs only that value: it moves to the nearest bound, as
// level 0 to 1, money -5 to 0 or league position 9 to 3.
TEST_F(UserDataStorageTest, OneFieldOutOfBoundsIsRepairedAndTheRestIsKept) {
    struct Case {
        const char* member;
        int stored, repaired;
    };
    // A counter left at INT_MAX would overflow at the next increment; the lower cap leaves room
    // for it.
    constexpr int MAX = UserData::MAX_COUNT;
    for (const Case c : {Case{"level", 0, 1}, Case{"currentLeaguePos", 9, 3}, Case{"money", -5, 0},
                         Case{"level", INT_MAX, MAX}, Case{"attempt", INT_MAX, MAX},
                         Case{"gameNumber", INT_MAX, MAX}, Case{"money", INT_MAX, MAX},
                         Case{"colorIndex", INT_MAX, MAX}}) {
        SCOPED_TRACE(c.member);
        std::filesystem::remove_all(folder);
        engine::Json record = Seasoned();
        record[c.member] = c.stored;
        WriteStored(record.dump());

        huck_test::LogCapture log;
        GameHub hub{*services};
        // Whole records are compared, on disk and in memory, so a repair that touched a second
        // member would show.
        engine::Json expected = Seasoned();
        expected[c.member] = c.repaired;
        EXPECT_EQ(StoredRecord(), expected);
        EXPECT_EQ(engine::ToJson(hub.data->userData), expected);
        EXPECT_TRUE(log.Contains(std::string("repaired: ") + c.member + " " + std::to_string(c.stored) +
                                 " -> " + std::to_string(c.repaired)));
        const auto aside = FilesStartingWith("USER_DATA.json.before-repair-");
        ASSERT_EQ(aside.size(), 1u);
        // The set-aside file must still hold the bad value, so it is compared with the record as
        // written and not with the repaired one.
        EXPECT_EQ(engine::Json::parse(ReadText(folder + "/" + aside[0])), record);
    }
}

TEST_F(UserDataStorageTest, FirstStartThatCannotWriteStopsRetryingAndPlaysFromMemory) {
    // A save is completed by a rename, so making renames fail defeats each attempt.
    services->fileFaults().FailRename(true);
    huck_test::LogCapture log;
    GameHub hub{*services};
    // Three attempts, the failure logged once.
    EXPECT_EQ(log.Count("cannot save " + FileOf(*services, KEY)), 1);
    EXPECT_TRUE(log.Contains("cannot be stored (3 attempts); playing from memory"));
    EXPECT_FALSE(hub.data->SavingWorks());
    EXPECT_EQ(hub.data->Level(), 1);
    EXPECT_TRUE(hub.data->UserClothingState());

    hub.Step(3);
    hub.data->SetMoney(5);
    EXPECT_EQ(hub.data->Money(), 5);
    // The failed change lives in memory only, and no file may appear under the record's own name.
    EXPECT_FALSE(std::filesystem::exists(FileOf(*services, KEY)));

    services->fileFaults().Reset();  // the device recovers: the next change is saved
    hub.data->SetMoney(6);
    EXPECT_EQ(StoredRecord()["money"], 6);
    // The flag recovers with the first save that succeeds, with no restart needed.
    EXPECT_TRUE(hub.data->SavingWorks());
    EXPECT_TRUE(log.Contains(FileOf(*services, KEY) + " is saved again"));
}

TEST_F(UserDataStorageTest, DamagedRecordThatCannotBeMovedAsideIsNeverSavedOver) {
    // The name for a damaged file contains the time. With the clock fixed, the test can work out
    // the same name the storage will try.
    services->clock().SetFixedForTests(engine::LocalDateTime{2026, 5, 1, 12, 0, 0, 0});
    const std::string bytes = R"({"dataVersion":4,"level":)";
    WriteStored(bytes);
    // Every name the damaged file could be moved to is taken.
    const std::string taken = FileOf(*services, KEY) + engine::DamagedSuffix(services->clock().Now());
    WriteText(taken, "");
    // With the plain name and the endings -1 to -999, a thousand names are occupied.
    for (int n = 1; n < 1000; ++n) WriteText(taken + "-" + std::to_string(n), "");

    huck_test::LogCapture log;
    GameHub hub{*services};
    EXPECT_TRUE(log.Contains("nor moved aside"));
    EXPECT_EQ(hub.data->Level(), 1);
    hub.Step();
    hub.data->SetMoney(50);
    EXPECT_EQ(hub.data->Money(), 50);
    // The new money stays in memory, because saving it would destroy the only remains of the old
    // record.
    EXPECT_EQ(ReadText(FileOf(*services, KEY)), bytes);
}

}  // namespace

/*
 * Plays rounds in a temporary data folder to check that the cheats change nothing while their
 * master switch is off, and that with it on they replace level, league place, score, money and
 * outfits when a level is built. The cheats are set on the scene's CheatManager before Start, and
 * most results are read back from the stored record, so saving is checked too. The second half
 * covers cheat files: CheatFile parses and checks the text first, and ApplyTo then puts the values
 * into a CheatManager.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/CheatFile.hpp"
#include "support/RoundScene.hpp"
#include "support/TempDataFolder.hpp"

namespace huck {
namespace {

using huck_test::RoundScene;

class CheatManagerTest : public huck_test::TempDataFolder {
protected:
    // Every switch on, with values unlike a new record's.
    static void SwitchEverythingOn(CheatManager& c) {
        // The master switch cheatsEnabled is not touched here; each test sets it itself, so the
        // same values serve for the off case and the on case.
        c.cheatInLevel = true;
        c.level = 14;
        c.cheatInLeague = true;
        c.championship = 1;
        c.league = 2;
        c.leaguePos = 3;
        c.cheatInScore = true;
        c.playerScore = 4;
        c.opponentScore = 2;
        c.cheatInMoney = true;
        c.money = 777;
        c.cheatInPlayerClothing = true;
        c.playerBodyColorIndex = 2;
        c.playerCapEnabled = true;
        c.playerCapColorIndex = 3;
        // The gloves get a colour but no enabled flag, so a test can tell that the colour is taken
        // over while the gloves stay locked.
        c.playerGlovesColorIndex = 1;
        c.cheatInOpponentClothing = true;
        c.opponentBodyColorIndex = 4;
        c.opponentTShirtEnabled = true;
        c.opponentTShirtColorIndex = 2;
    }
};

// The record starts at level 13 with 1 : 0 and 50 money. Winning one point and moving on must give
// level 14 and 2 : 0 by the normal rules, not the cheat's 4 : 2 and 777.
TEST_F(CheatManagerTest, WithTheMasterSwitchOffNothingChangesWhateverTheOtherSwitchesSay) {
    RoundScene::SaveRecord(*services, [](UserData& u) {
        u.level = 13;
        u.playerScore = 1;
        u.money = 50;
    });
    RoundScene s{*services};
    CheatManager& cheats = *s.data->cheatManager;
    SwitchEverythingOn(cheats);
    cheats.cheatsEnabled = false;
    // The shared pointers are taken before Start and held to the end. Comparing them later shows
    // whether the outfit record itself was replaced, and holding them keeps the old record alive,
    // so a new one can't reuse its address.
    const std::shared_ptr<ClothingState> outfit = s.data->UserClothingState();
    const std::shared_ptr<ClothingState> opponentOutfit = s.data->OpponentClothingState();
    s.Start();
    s.core->PlayButtonPressed();
    s.PlayToFinish();
    s.core->NextLevel();

    const UserData u = RoundScene::StoredRecord(*services);
    EXPECT_EQ(u.level, 14);
    EXPECT_EQ(u.playerScore, 2);
    EXPECT_EQ(u.opponentScore, 0);
    EXPECT_EQ(u.money, 50);
    EXPECT_EQ(u.currentChampionshipIndex, 0);
    EXPECT_EQ(u.currentLeagueIndex, 0);
    EXPECT_EQ(u.currentLeaguePos, 0);
    EXPECT_EQ(s.data->UserClothingState(), outfit);
    EXPECT_EQ(s.data->OpponentClothingState(), opponentOutfit);
    // The held record must not have been edited in place either: the cheat would set body colour 2
    // and unlock the cap.
    EXPECT_EQ(outfit->Body->ItemIndex, 0);
    EXPECT_FALSE(outfit->Cap->UnlockedState);
}

// No round is played here, so the values must reach the stored record during Start alone.
TEST_F(CheatManagerTest, EverySwitchForcesItsValuesAtTheStartAndTheyAreSaved) {
    RoundScene s{*services};
    CheatManager& cheats = *s.data->cheatManager;
    SwitchEverythingOn(cheats);
    cheats.cheatsEnabled = true;
    s.Start();

    const UserData u = RoundScene::StoredRecord(*services);
    EXPECT_EQ(u.level, 14);
    EXPECT_EQ(u.currentChampionshipIndex, 1);
    EXPECT_EQ(u.currentLeagueIndex, 2);
    EXPECT_EQ(u.currentLeaguePos, 3);
    EXPECT_EQ(u.playerScore, 4);
    EXPECT_EQ(u.opponentScore, 2);
    EXPECT_EQ(u.money, 777);
    // League position 3 is the final, which needs 5 points. The forced 4 : 2 therefore leaves the
    // game open, one point short of a win.
    EXPECT_EQ(s.data->CurrentMaxScore(), 5) << "a league final";

    const ClothingState& mine = *s.data->UserClothingState();
    EXPECT_EQ(&mine, cheats.playerClothingState.get()) << "the cheat's record is installed";
    EXPECT_EQ(mine.Body->ItemIndex, 2);
    EXPECT_TRUE(mine.Cap->UnlockedState);
    EXPECT_EQ(mine.Cap->ItemIndex, 3);
    // Unlocking and colour are independent: index 1 is installed although the gloves were not
    // enabled.
    EXPECT_FALSE(mine.Gloves->UnlockedState);
    EXPECT_EQ(mine.Gloves->ItemIndex, 1);
    const ClothingState& theirs = *s.data->OpponentClothingState();
    EXPECT_EQ(&theirs, cheats.opponentClothingState.get());
    EXPECT_EQ(theirs.Body->ItemIndex, 4);
    EXPECT_TRUE(theirs.TShirt->UnlockedState);
    EXPECT_EQ(theirs.TShirt->ItemIndex, 2);
}

// A level forced once at the start would drift to 5 after the first pass. The second pass shows
// that the cheat acts at every level build, not just the first one after Start.
TEST_F(CheatManagerTest, AForcedLevelIsBuiltAgainAfterEveryPassedLevel) {
    RoundScene s{*services};
    CheatManager& cheats = *s.data->cheatManager;
    cheats.cheatsEnabled = true;
    cheats.cheatInLevel = true;
    cheats.level = 4;
    s.Start();
    ASSERT_EQ(s.data->userData.level, 4);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        ASSERT_TRUE(s.data->isPlaying);
        s.PlayToFinish();
        s.core->NextLevel();  // raises the level; the level build that follows forces it back
        EXPECT_EQ(s.data->userData.level, 4);
        EXPECT_EQ(RoundScene::StoredRecord(*services).level, 4);
        // The forced level is really built again: the run stands in its starting zone, not where
        // the finished round ended.
        EXPECT_EQ(s.data->CurrentZoneIndex, s.data->StartZoneIndexCalculated());
    }
}

// ---- The cheats file ----

class CheatFileTest : public huck_test::TempDataFolder {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = root + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    // The second argument of Parse is the file name that its messages start with; no such file has
    // to exist. Text that parses returns a marker that matches none of the expected messages, so a
    // missing error fails the test.
    static std::string ErrorOf(const std::string& text) {
        try {
            CheatFile::Parse(text, "final.json");
        } catch (const CheatFileError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_F(CheatFileTest, AFileSwitchesTheCheatsOnAndSetsTheMembersItNames) {
    RoundScene s{*services};
    CheatManager& cheats = *s.data->cheatManager;
    const CheatFile file = CheatFile::Load(Write("final.json", R"({
        "cheatInLevel": true, "level": 14,
        "cheatInLeague": true, "championship": 0, "league": 0, "leaguePos": 3,
        "cheatInScore": true, "playerScore": 4, "opponentScore": 4,
        "playerCapEnabled": true})"));
    file.ApplyTo(cheats);
    // The file does not name cheatsEnabled; applying it turns the master switch on by itself.
    EXPECT_TRUE(cheats.cheatsEnabled);
    EXPECT_EQ(cheats.level, 14);
    EXPECT_EQ(cheats.championship, 0);
    EXPECT_EQ(cheats.leaguePos, 3);
    EXPECT_EQ(cheats.opponentScore, 4);
    EXPECT_TRUE(cheats.playerCapEnabled);
    EXPECT_FALSE(cheats.cheatInMoney) << "members left out keep their defaults";
    EXPECT_EQ(cheats.money, 1000);
    s.Start();
    const UserData u = RoundScene::StoredRecord(*services);
    EXPECT_EQ(u.level, 14);
    EXPECT_EQ(u.currentLeaguePos, 3);
    EXPECT_EQ(u.playerScore, 4);
    EXPECT_EQ(u.opponentScore, 4);

    // This second file goes onto the same CheatManager, whose master switch is on by now. An
    // explicit false must win over the switching on that applying a file does by default.
    CheatFile::Parse(R"({"cheatsEnabled": false, "cheatInLevel": true})", "off.json").ApplyTo(cheats);
    EXPECT_FALSE(cheats.cheatsEnabled) << "a file may keep its values and switch them off";
    // The count changes when a cheat member is added or removed, so this number has to be updated
    // with the list.
    EXPECT_EQ(CheatFile::MemberNames().size(), 36u);
}

TEST_F(CheatFileTest, AFaultyFileNamesTheFileAndTheMember) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A value nested far deeper than any message shows.
    const std::string deep = std::string(500000, '[') + std::string(500000, ']');
    // Messages read file, member, problem; faults of the whole text name "(top level)" instead of
    // a member. 1e400 overflows a double and counts as invalid JSON, while 18446744073709551615
    // must be printed as it is and not wrap to a negative number. The value found is shown in at
    // most 40 characters: the nested list of exactly 40 appears whole, and longer ones are cut to
    // 37 plus three dots.
    const Case cases[] = {
        {"{\"level\": 3,", "final.json: (top level): not valid JSON: "},
        {R"({"level": 1e400})", "final.json: (top level): not valid JSON: "},
        {"[1, 2]", "final.json: (top level): must be an object of cheat members, found [1,2]"},
        {R"({"levl": 3})", "final.json: levl: unknown member (known members: cheatsEnabled, cheatInLevel, level, "},
        {R"({"cheatInLevel": 1})", "final.json: cheatInLevel: must be true or false, found 1"},
        {R"({"level": "12"})", "final.json: level: must be a whole number from 1 to 1000000000, found \"12\""},
        {R"({"level": 2.5})", "final.json: level: must be a whole number from 1 to 1000000000, found 2.5"},
        {R"({"level": 0})", "final.json: level: must be a whole number from 1 to 1000000000, found 0"},
        {R"({"leaguePos": 4})", "final.json: leaguePos: must be a whole number from 0 to 3, found 4"},
        {R"({"money": -1})", "final.json: money: must be a whole number from 0 to 1000000000, found -1"},
        {R"({"playerScore": 18446744073709551615})",
         "final.json: playerScore: must be a whole number from 0 to 99, found 18446744073709551615"},
        {R"({"playerCapColorIndex": 1000})",
         "final.json: playerCapColorIndex: must be a whole number from 0 to 999, found 1000"},
        {R"({"level": )" + deep + "}",
         "final.json: level: must be a whole number from 1 to 1000000000, found " + std::string(37, '[') + "..."},
        {R"({"level": [{"a": "x", "b": [1, 2.5, true, null], "c": {}}]})",
         R"(final.json: level: must be a whole number from 1 to 1000000000, found [{"a":"x","b":[1,2.5,true,null],"c":{}}])"},
        {R"({"level": {"name": "a long string past the cut", "n": 1}})",
         R"(final.json: level: must be a whole number from 1 to 1000000000, found {"name":"a long string past the cut",...)"},
    };
    for (const Case& c : cases) {
        // The deep case holds a million brackets, so the trace shows just the beginning of the
        // text.
        SCOPED_TRACE(c.text.substr(0, 80));
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // rest of a message, such as the parser's own words or the full member list, is left open.
        EXPECT_EQ(ErrorOf(c.text).rfind(c.error, 0), 0u) << ErrorOf(c.text);
    }
    try {
        // Load must throw; without the failure on the next line, a call that returned normally
        // would pass unnoticed.
        CheatFile::Load(root + "/none.json");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const CheatFileError& e) {
        EXPECT_EQ(std::string(e.what()), root + "/none.json: cannot read the cheats file: no such file");
    }
}

}  // namespace
}  // namespace huck

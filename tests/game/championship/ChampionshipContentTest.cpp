/*
 * Checks how championship records are read from JSON: the shipped asset list, the defaults for
 * members left out, and the message given for each kind of bad input. Parse turns one document
 * into a Championship, while LoadList reads a list file and then the championship files it names,
 * so the first two faults are tested on strings and the file faults in a temporary folder. A fault
 * arrives as a ChampionshipContentError whose text runs from the file name through the member path
 * to the complaint. Both calls take the number of games per league, which fixes the length of the
 * per-game lists.
 */
#include "game/championship/ChampionshipContent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace huck {
namespace {

using Json = nlohmann::ordered_json;

// A per-game list such as MoneyForAGame needs exactly this many entries, so the last position in a
// league is 3.
constexpr int GAMES_PER_LEAGUE = 4;

TEST(ChampionshipContentTest, ShippedListHasThreeLeaguesPerChampionshipAndEndsWithTheWorldCup) {
    const auto list =
        ChampionshipContent::LoadList(ChampionshipContent::DefaultListFile(HUCK_ASSETS_DIR), GAMES_PER_LEAGUE);
    // Fatal on purpose: back() and front() below have no meaning on an empty list.
    ASSERT_GE(list.size(), 3u);
    EXPECT_TRUE(list.back().IsWorldCap);
    // Writing i + 1 < size, not i < size - 1, keeps the unsigned arithmetic from wrapping round.
    // The last entry is left out because it is the world cup.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        EXPECT_FALSE(list[i].IsWorldCap) << list[i].ChampionshipName;
    for (const Championship& c : list) {
        EXPECT_EQ(c.Leagues.size(), 3u) << c.ChampionshipName;
        EXPECT_FALSE(c.OpponentTeamsNames.empty()) << c.ChampionshipName;
        for (const League& l : c.Leagues) EXPECT_EQ(l.FinalLeaguePos(), GAMES_PER_LEAGUE - 1) << l.LeagueName;
    }
    // A new player's first opponent and first prize.
    EXPECT_EQ(list.front().OpponentTeamsNames.front(), "Sockeye");
    // One prize per game, in playing order: 25 for position 0 up to 100 for the final at position
    // 3.
    EXPECT_EQ(list.front().Leagues.front().MoneyForAGame, (std::vector<int>{25, 50, 75, 100}));
}

TEST(ChampionshipContentTest, MembersLeftOutKeepTheRecordDefaults) {
    // Leagues must be present and hold at least one entry, but that entry may be an empty object.
    // The eight-digit colour carries alpha in its last pair: hex 80 is 128, so alpha becomes
    // 128/255.
    const Json doc = Json::parse(R"({"Leagues": [{}], "ChampionshipNameColor": "#FF000080"})");
    const Championship c = ChampionshipContent::Parse(doc, "c.json", GAMES_PER_LEAGUE);
    EXPECT_FALSE(c.IsWorldCap);
    EXPECT_EQ(c.ChampionshipName, "USA");
    EXPECT_EQ(c.OpponentTeamsNames, Championship::DefaultOpponentTeamsNames());
    EXPECT_EQ(c.OpponentTeamsNames.size(), 22u);
    EXPECT_EQ(c.OpponentTeamsNames[21], "Gigolo");
    EXPECT_FLOAT_EQ(c.ChampionshipNameColor.a, 128.0f / 255.0f);
    // An index, not a count: one league gives 0.
    EXPECT_EQ(c.FinalLeague(), 0);

    const League& l = c.Leagues[0];
    EXPECT_EQ(l.LeagueName, "AMATEUR LEAGUE");
    EXPECT_EQ(l.GameNamePB, (std::vector<std::string>{"1/8", "1/4", "1/2", "FINAL"}));
    EXPECT_EQ(l.GameNamePreview, (std::vector<std::string>{"1/8", "QUARTERFINAL", "SEMIFINAL", "FINAL"}));
    EXPECT_EQ(l.GameNameColorPB[0], LEAGUE_YELLOW);
    EXPECT_EQ(l.GameNameColorPreview[3], LEAGUE_RED);
    EXPECT_EQ(l.MoneyForAGame, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(l.FinalLeaguePos(), 3);
}

TEST(ChampionshipContentTest, FaultsNameTheFileAndTheMember) {
    // The expected text is only the beginning of the message, so several cases stop before the
    // wording that follows.
    struct Case {
        const char* doc;
        const char* expected;
    };
    const Case cases[] = {
        {R"([])", "bad.json: (top level): must be an object"},
        {R"({"ChampionshipName": "X"})", "bad.json: Leagues: is missing"},
        {R"({"Leagues": []})", "bad.json: Leagues: must not be empty"},
        {R"({"Leagues": [{}, {"MoneyForAGame": [1, 2, 3]}]})",
         "bad.json: Leagues[1].MoneyForAGame: has 3 entries, expected 4"},
        {R"({"Leagues": [{"MoneyForAGame": [1, 2, -3, 4]}]})",
         "bad.json: Leagues[0].MoneyForAGame[2]: must be from 0"},
        {R"({"Leagues": [{"MoneyForAGame": [1, 2, 3.5, 4]}]})",
         "bad.json: Leagues[0].MoneyForAGame[2]: must be a whole"},
        {R"({"Leagues": [{"GameNamePB": ["a", "b", 3, "d"]}]})",
         "bad.json: Leagues[0].GameNamePB[2]: must be a text"},
        {R"({"Leagues": [{"GameNamePreview": ["a", "b", "c", ""]}]})",
         "bad.json: Leagues[0].GameNamePreview[3]: must not be empty"},
        {R"({"Leagues": [{"LeagueName": "A", "Money": 3}]})", "bad.json: Leagues[0].Money: unknown member"},
        {R"({"Leagues": [{}], "ChampionshipNameColor": "#GG0000"})",
         "bad.json: ChampionshipNameColor: must be"},
        {R"({"Leagues": [{}], "ChampionshipNameColor": [1, 1.5, 0]})",
         "bad.json: ChampionshipNameColor[1]: must be from 0 to 1"},
        {R"({"Leagues": [{"GameNameColorPB": ["#FFFFFF", "#FFFFFF", [1, 0], "#FFFFFF"]}]})",
         "bad.json: Leagues[0].GameNameColorPB[2]: must be"},
        {R"({"Leagues": [{}], "IsWorldCap": 1})", "bad.json: IsWorldCap: must be true or false"},
        {R"({"Leagues": [{}], "OpponentTeamNames": ["A"]})", "bad.json: OpponentTeamNames: unknown member"},
        {R"({"Leagues": [{}], "OpponentTeamsNames": []})", "bad.json: OpponentTeamsNames: must not be empty"},
        {R"({"Leagues": [{}], "OpponentTeamsNames": ["A", "B", "A"]})",
         "bad.json: OpponentTeamsNames[2]: \"A\" appears twice"},
        {R"({"Leagues": [{}], "ChampionshipFlag": {"verticalStripes": true}})",
         "bad.json: ChampionshipFlag.stripes: is missing"},
    };
    // Each document must throw. If Parse returns normally, the failure is recorded with the
    // document's text and the loop goes on to the next case.
    for (const Case& c : cases) {
        try {
            ChampionshipContent::Parse(Json::parse(c.doc), "bad.json", GAMES_PER_LEAGUE);
            ADD_FAILURE() << "accepted " << c.doc;
        } catch (const ChampionshipContentError& e) {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 for a matching prefix and npos otherwise.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

// Gives each test an empty folder of its own. The folder name includes the test name, so tests of
// this fixture with different names do not share files.
class ChampionshipFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("huck_championships_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which could otherwise stand in for
        // a file the test expects to be absent.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // text can be read back at once. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Loads list.json from the test folder and returns the fault's text, or "no error" when
    // loading succeeds, so a missing fault shows up as a plain string mismatch.
    std::string LoadError() {
        try {
            ChampionshipContent::LoadList(dir / "list.json", GAMES_PER_LEAGUE);
        } catch (const ChampionshipContentError& e) {
            return e.what();
        }
        return "no error";
    }
    std::filesystem::path dir;
};

TEST_F(ChampionshipFilesTest, ListKeepsTheOrderOfItsFiles) {
    // The list names b before a, the reverse of alphabetical order, so a loader that sorted the
    // names or scanned the folder would fail here.
    Write("list.json", R"({"championships": ["b.json", "a.json"]})");
    Write("a.json", R"({"ChampionshipName": "A", "Leagues": [{}]})");
    Write("b.json", R"({"ChampionshipName": "B", "IsWorldCap": true, "Leagues": [{}, {}]})");
    const auto list = ChampionshipContent::LoadList(dir / "list.json", GAMES_PER_LEAGUE);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ChampionshipName, "B");
    EXPECT_EQ(list[0].FinalLeague(), 1);
    EXPECT_EQ(list[1].ChampionshipName, "A");
}

TEST_F(ChampionshipFilesTest, FileFaultsNameTheFile) {
    Write("list.json", R"({"championships": []})");
    EXPECT_EQ(LoadError(), (dir / "list.json").string() + ": championships: must not be empty");

    // The fault names gone.json, the file that could not be opened, and not the list that refers
    // to it.
    Write("list.json", R"({"championships": ["gone.json"]})");
    EXPECT_EQ(LoadError(), (dir / "gone.json").string() + ": cannot be opened");

    Write("list.json", R"({"championships": ["a.json"]})");
    // The trailing comma and the missing closing brace make this a syntax fault, not a content
    // fault.
    Write("a.json", R"({"Leagues": [{}],)");
    EXPECT_EQ(LoadError().rfind((dir / "a.json").string() + ": not valid JSON", 0), 0u) << LoadError();

    Write("a.json", R"({"Leagues": [{"LeagueName": 7}]})");
    EXPECT_EQ(LoadError(),
              (dir / "a.json").string() + ": Leagues[0].LeagueName: must be a text, found number");
}

}  // namespace
}  // namespace huck

/*
 * Walks saved records through points, games, leagues and championships and checks the counters,
 * the prize money, the logged events and the rate prompt. Each case saves a record, starts a scene
 * from it, wins or loses a point and then leaves the end screen by one of several routes. Winning
 * or losing takes effect in two parts: money and end events come with the point, while scores and
 * positions move on with the next round. Events are compared from a mark in the log, so earlier
 * ones don't count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/sdk/RatePrompt.hpp"
#include "engine/services/Services.hpp"
#include "support/RoundScene.hpp"
#include "support/TempDataFolder.hpp"

namespace huck {
namespace {

using huck_test::LoggedEvent;
using huck_test::RoundScene;

// The match events (of games and championship runs) among the logged ones, as "name value".
std::vector<std::string> MatchEvents(const std::vector<LoggedEvent>& events) {
    // Other events may be logged in between; filtering keeps the tests independent of them while
    // the order of the match events still counts.
    static const std::set<std::string> match{"game_start",     "tournament_start", "game_end",
                                             "tournament_end", "game_fail",        "tournament_fail"};
    std::vector<std::string> out;
    for (const auto& e : events)
        if (match.count(e.name))
            out.push_back(e.name + " " + std::to_string(static_cast<int>(e.value.value_or(-1))));
    return out;
}

class MatchScoreTest : public huck_test::TempDataFolder {};

// Won means that the disc is played to the finish, Lost that an opponent intercepts it.
enum class Point { Won, Lost };
// The two NextLevel routes raise the level and the two Restart routes keep it. Those through the
// start screen stop there, and play begins only with the play button.
enum class Route { NextLevel, GoToStartScreenNextLevel, Restart, GoToStartScreenRestart };

// The part of the record that a match moves, used for the state before the point and again for the
// state after the next round is built.
struct Counters {
    int pos, league, championship, playerScore, opponentScore, gameNumber, tournamentNumber;
    const char* opponentTeamName;  // a literal: GCC 12 at -O3 misreads a table of strings as uninitialised
};

// One point of a match and the fresh round after it, from a saved record.
struct WalkCase {
    const char* name;
    int level;
    Counters before;
    Point point;
    GameState state;
    int moneyWon;
    std::vector<std::string> eventsOfThePoint;
    Route route;
    Counters after;
    int colorSteps;                             // colour themes moved on by the fresh round
    std::vector<std::string> eventsOfTheStart;  // when the next round starts
};

// A game takes 3 points at positions 0 to 2 and 5 in the final at position 3. A won game moves the
// position on, a won final the league, and the last league's final the championship. Example: 2 :
// 1 at position 0 becomes 3 : 1, pays 25 and leads to position 1 with 0 : 0 and game 5. A lost
// game returns to position 0 of the same league and keeps its game and tournament numbers; an open
// game just carries its score on.
TEST_F(MatchScoreTest, PointsGamesLeaguesAndChampionshipsWalkTheTables) {
    // The shipped list: USA, GERMANY, FRANCE, WORLD CUP, three leagues each.
    const std::vector<WalkCase> cases = {
        {"first point of the career",
         11,
         {0, 0, 0, 0, 0, 1, 1, "OPPONENT"},
         Point::Won,
         GameState::PlayerScored,
         0,
         {},
         Route::NextLevel,
         {0, 0, 0, 1, 0, 1, 1, "Sockeye"},
         0,
         {}},
        {"third point at position 0",
         13,
         {0, 0, 0, 2, 1, 4, 1, "Sockeye"},
         Point::Won,
         GameState::GameWin,
         25,
         {"game_end 4"},
         Route::NextLevel,
         {1, 0, 0, 0, 0, 5, 1, "Pony"},
         1,
         {"game_start 5"}},
        {"three points are not enough in a final",
         20,
         {3, 0, 0, 2, 0, 8, 2, "Riot"},
         Point::Won,
         GameState::PlayerScored,
         0,
         {},
         Route::NextLevel,
         {3, 0, 0, 3, 0, 8, 2, "Riot"},
         0,
         {}},
        {"fifth point of a league final",
         20,
         {3, 0, 0, 4, 2, 8, 2, "Riot"},
         Point::Won,
         GameState::LeagueWin,
         100,
         {"game_end 8", "tournament_end 2"},
         Route::GoToStartScreenNextLevel,
         {0, 1, 0, 0, 0, 9, 2, "Ironside"},
         1,
         {"game_start 9", "tournament_start 2"}},
        {"final of the last league",
         30,
         {3, 2, 0, 4, 0, 12, 1, "Pony"},
         Point::Won,
         GameState::ChampionshipWin,
         240,
         {"game_end 12", "tournament_end 1"},
         Route::GoToStartScreenNextLevel,
         {0, 0, 1, 0, 0, 13, 2, "Rhine Hawks"},
         1,
         {"game_start 13", "tournament_start 2"}},
        {"after the world cup the first championship again",
         40,
         {3, 2, 3, 4, 4, 50, 4, "Aurora"},
         Point::Won,
         GameState::ChampionshipWin,
         600,
         {"game_end 50", "tournament_end 4"},
         Route::GoToStartScreenNextLevel,
         {0, 0, 0, 0, 0, 51, 5, "Sockeye"},
         1,
         {"game_start 51", "tournament_start 5"}},
        {"the name after the last is the first",
         14,
         {1, 0, 0, 2, 0, 3, 1, "Gigolo"},
         Point::Won,
         GameState::GameWin,
         50,
         {"game_end 3"},
         Route::NextLevel,
         {2, 0, 0, 0, 0, 4, 1, "Sockeye"},
         1,
         {"game_start 4"}},
        {"lost game goes back to the league's first game",
         15,
         {2, 1, 0, 1, 2, 6, 1, "Riot"},
         Point::Lost,
         GameState::GameLose,
         0,
         {"game_fail 6", "tournament_fail 1"},
         Route::GoToStartScreenRestart,
         {0, 1, 0, 0, 0, 6, 1, "Ironside"},
         0,
         {"game_start 6", "tournament_start 1"}},
        {"lost final",
         21,
         {3, 2, 1, 4, 4, 9, 2, "Saxon Storm"},
         Point::Lost,
         GameState::GameLose,
         0,
         {"game_fail 9", "tournament_fail 2"},
         Route::GoToStartScreenRestart,
         {0, 2, 1, 0, 0, 9, 2, "Dresden Drift"},
         0,
         {"game_start 9", "tournament_start 2"}},
        {"lost point",
         15,
         {0, 0, 0, 1, 0, 6, 1, "Riot"},
         Point::Lost,
         GameState::OpponentScored,
         0,
         {},
         Route::Restart,
         {0, 0, 0, 1, 1, 6, 1, "Riot"},
         0,
         {}},
    };

    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = c.level;
            u.currentLeaguePos = c.before.pos;
            u.currentLeagueIndex = c.before.league;
            u.currentChampionshipIndex = c.before.championship;
            u.playerScore = c.before.playerScore;
            u.opponentScore = c.before.opponentScore;
            u.gameNumber = c.before.gameNumber;
            u.tournamentNumber = c.before.tournamentNumber;
            u.opponentTeamName = c.before.opponentTeamName;
            // Money and colour start above zero, so a counter that was reset instead of carried on
            // would show.
            u.money = 10;
            u.colorIndex = 5;
        });
        RoundScene s{*services};
        s.Start();
        s.core->PlayButtonPressed();
        // The mark is set after play has begun, so the events of this round's own start stay out
        // of the point's list.
        const std::size_t pointMark = RoundScene::Events(*services).size();
        if (c.point == Point::Won) {
            s.PlayToFinish();
        } else {
            s.DiscIntercepted();
        }
        EXPECT_EQ(s.data->GameState, c.state);
        // The prize is already stored at the point, before the player chooses a route. The check
        // after the route expects the same sum, so moving on must not pay again.
        EXPECT_EQ(RoundScene::StoredRecord(*services).money, 10 + c.moneyWon);
        EXPECT_EQ(MatchEvents(RoundScene::EventsSince(*services, pointMark)), c.eventsOfThePoint);

        // A second mark separates the events of the next round from those of the point just
        // played.
        const std::size_t startMark = RoundScene::Events(*services).size();
        switch (c.route) {
            case Route::NextLevel:
                s.core->NextLevel();
                break;
            case Route::GoToStartScreenNextLevel:
                s.core->GoToStartScreenNextLevel();
                break;
            case Route::Restart:
                s.core->Restart();
                break;
            case Route::GoToStartScreenRestart:
                s.core->GoToStartScreenRestart();
                break;
        }
        const UserData u = RoundScene::StoredRecord(*services);
        const bool raisesLevel = c.route == Route::NextLevel || c.route == Route::GoToStartScreenNextLevel;
        // Example: level 13 left by NextLevel gives 14, while level 15 left by Restart stays 15.
        EXPECT_EQ(u.level, c.level + (raisesLevel ? 1 : 0));
        EXPECT_EQ(u.currentLeaguePos, c.after.pos);
        EXPECT_EQ(u.currentLeagueIndex, c.after.league);
        EXPECT_EQ(u.currentChampionshipIndex, c.after.championship);
        EXPECT_EQ(u.playerScore, c.after.playerScore);
        EXPECT_EQ(u.opponentScore, c.after.opponentScore);
        EXPECT_EQ(u.gameNumber, c.after.gameNumber);
        EXPECT_EQ(u.tournamentNumber, c.after.tournamentNumber);
        EXPECT_EQ(u.opponentTeamName, c.after.opponentTeamName);
        // The colour theme moves on with a won game; an open game and a lost one keep it, so
        // replaying looks the same.
        EXPECT_EQ(u.colorIndex, 5 + c.colorSteps);
        EXPECT_EQ(u.money, 10 + c.moneyWon);

        const bool viaStartScreen =
            c.route == Route::GoToStartScreenNextLevel || c.route == Route::GoToStartScreenRestart;
        EXPECT_EQ(s.data->isPlaying, !viaStartScreen);
        // On these routes the round has not begun yet. Pressing play here lets one check of the
        // start events serve all four routes.
        if (viaStartScreen) s.core->PlayButtonPressed();
        EXPECT_EQ(MatchEvents(RoundScene::EventsSince(*services, startMark)), c.eventsOfTheStart);
    }
}

// A game counts as new only at 0 : 0. With 1 : 0 or 0 : 1 it is already under way and is not
// announced again, and level 9 lies below the match levels. A tournament start needs position 0 as
// well, so position 2 announces just the game.
TEST_F(MatchScoreTest, TheFirstPointOfAGameAnnouncesTheGameAndAtPositionZeroTheChampionshipRun) {
    struct Case {
        int level, pos, playerScore, opponentScore;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {11, 0, 0, 0, {"game_start 7", "tournament_start 3"}},
        {14, 2, 0, 0, {"game_start 7"}},
        {14, 0, 1, 0, {}},
        {14, 0, 0, 1, {}},
        {9, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " position " + std::to_string(c.pos));
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = c.level;
            u.currentLeaguePos = c.pos;
            u.playerScore = c.playerScore;
            u.opponentScore = c.opponentScore;
            u.gameNumber = 7;
            u.tournamentNumber = 3;
        });
        RoundScene s{*services};
        // Taken before Start, unlike in the walk above, because the announcements belong to the
        // first round of this scene.
        const std::size_t mark = RoundScene::Events(*services).size();
        s.Start();
        // Start may leave the scene on the start screen or already in play; the button is pressed
        // only in the first case, so play begins once.
        if (!s.data->isPlaying) s.core->PlayButtonPressed();
        EXPECT_EQ(MatchEvents(RoundScene::EventsSince(*services, mark)), c.events);
    }
}

// 3 : 1 at position 0 is a decided game. Start must close it as a normal next round would: the
// score is cleared, the position goes from 0 to 1, the game number from 1 to 2, and a new opponent
// is named.
TEST_F(MatchScoreTest, AGameDecidedBeforeTheGameWasClosedIsClosedAtTheNextStart) {
    // Closed on the level-passed screen after the winning point: the level was not raised yet.
    RoundScene::SaveRecord(*services, [](UserData& u) {
        u.level = 14;
        u.playerScore = 3;
        u.opponentScore = 1;
        u.opponentTeamName = "Pony";
    });
    RoundScene s{*services};
    s.Start();
    const UserData u = RoundScene::StoredRecord(*services);
    // Closing the game late does not raise the level.
    EXPECT_EQ(u.level, 14);
    EXPECT_EQ(u.playerScore, 0);
    EXPECT_EQ(u.opponentScore, 0);
    EXPECT_EQ(u.currentLeaguePos, 1);
    EXPECT_EQ(u.gameNumber, 2);
    EXPECT_EQ(u.opponentTeamName, "Warhawks");
    // The closed game must not leave its win as the state of the fresh round.
    EXPECT_EQ(s.data->GameState, GameState::PlayerScored);
}

// The stored score of 2 is one short of a win. If points counted here, the won round would finish
// a game and pay for it.
TEST_F(MatchScoreTest, BelowTheMatchLevelsNoPointIsCountedAndNothingIsPaid) {
    RoundScene::SaveRecord(*services, [](UserData& u) {
        u.level = 8;
        u.playerScore = 2;
    });
    RoundScene s{*services};
    s.Start();
    EXPECT_EQ(RoundScene::StoredRecord(*services).playerScore, 0) << "a fresh round below level 11 starts a new game";
    s.PlayToFinish();
    s.core->NextLevel();
    // After a won round, one is lost too, so neither side's score may move below level 11. The
    // level is 9 by then, still outside the matches.
    s.DiscIntercepted();
    const UserData u = RoundScene::StoredRecord(*services);
    EXPECT_EQ(u.playerScore, 0);
    EXPECT_EQ(u.opponentScore, 0);
    EXPECT_EQ(u.money, 0);
    // The intercepted disc does not change the state either, since no point was scored.
    EXPECT_EQ(s.data->GameState, GameState::PlayerScored);
}

// A prompt whose own conditions always hold, counting the times it was asked.
class AlwaysShownPrompt final : public engine::RatePrompt {
public:
    bool Show() override {
        ++shows;
        return true;
    }
    bool ConditionsMet() const override { return true; }
    bool IsDialogRequested() const override { return false; }
    void Answer(engine::RatePromptAnswer) override {}
    int shows = 0;
};

// The game asks at the very first game, at the final of the first league, and at finals of a
// championship's third league except in the last championship. So 3 2 0 asks, while 3 2 3 does
// not; 2 2 0 is no final, and 3 0 1 is a first league final but in the second championship.
TEST_F(MatchScoreTest, TheRatePromptComesAtTheFirstGameTheFirstLeagueFinalAndTheThirdLeagueFinals) {
    struct Case {
        int pos, league, championship;
        bool shown;
    };
    // Four championships of three leagues: final league index 2, last championship index 3.
    const Case cases[] = {
        {0, 0, 0, true},  {3, 0, 0, true},  {3, 2, 0, true},  {3, 2, 2, true},
        {3, 2, 3, false}, {1, 0, 0, false}, {0, 1, 0, false}, {3, 1, 0, false},
        {0, 0, 1, false}, {3, 0, 1, false}, {2, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + " " + std::to_string(c.league) + " " +
                     std::to_string(c.championship));
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = 11;
            u.currentLeaguePos = c.pos;
            u.currentLeagueIndex = c.league;
            u.currentChampionshipIndex = c.championship;
        });
        RoundScene s{*services};
        AlwaysShownPrompt prompt;
        // Replaces the prompt of the services for this scene, so the number of requests can be
        // read directly.
        s.core->ratePrompt = &prompt;
        s.Start();
        // Start logs events of its own at level 11; the mark keeps them out of the exact list
        // below.
        const std::size_t mark = RoundScene::Events(*services).size();
        s.core->CheckRateUsReady();
        EXPECT_EQ(prompt.shows, c.shown ? 1 : 0);
        EXPECT_EQ(RoundScene::Names(RoundScene::EventsSince(*services, mark)),
                  c.shown ? std::vector<std::string>{"rate_us_shown"} : std::vector<std::string>{});
    }
}

// The new record stands at the very first game, so the game's own condition holds for both calls.
// The first call opens the dialog and is reported. The second follows right after the answer,
// within the prompt's three days, so it must add no event and the list still holds one entry.
TEST_F(MatchScoreTest, RateUsShownIsReportedOnlyWhenThePromptsOwnConditionsHeld) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 11; });
    RoundScene s{*services};  // the process's local prompt: at most once in three days
    s.Start();
    const std::size_t mark = RoundScene::Events(*services).size();
    s.core->CheckRateUsReady();
    // An assert, because answering makes sense only while a dialog is open.
    ASSERT_TRUE((*services).ratePrompt().IsDialogRequested());
    (*services).ratePrompt().Answer(engine::RatePromptAnswer::Later);
    s.core->CheckRateUsReady();
    EXPECT_EQ(RoundScene::Names(RoundScene::EventsSince(*services, mark)), std::vector<std::string>{"rate_us_shown"});
}

}  // namespace
}  // namespace huck

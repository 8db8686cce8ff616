#pragma once
#include <cstdint>

namespace huck {

// Outcome of the last point or game; steers the end panels, the rewards and the buttons. Not saved.
enum class GameState : std::int32_t {
    PlayerScored = 0,     // the player won a point that did not decide the game (the starting value)
    OpponentScored = 1,   // the opponent won a point that did not decide the game
    GameWin = 2,          // the player won a game that was not the last of its league
    GameLose = 3,        // the opponent won the game
    LeagueWin = 4,        // the player won the last game of a league
    ChampionshipWin = 5,  // the player won the last game of the last league of a championship
};

// A game the player has just won (GameWin, LeagueWin or ChampionshipWin).
constexpr bool IsGameWon(GameState state) {
    return state == GameState::GameWin || state == GameState::LeagueWin ||
           state == GameState::ChampionshipWin;
}

}  // namespace huck

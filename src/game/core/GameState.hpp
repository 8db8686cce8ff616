#pragma once

namespace huck {

// Outcome of the last point or game. Kept for the round only, never saved.
enum class GameState {
    PlayerScored = 0,
    OpponentScored = 1,
    GameWin = 2,
    GameLoose = 3,
    LeagueWin = 4,
    ChampionshipWin = 5,
};

}  // namespace huck

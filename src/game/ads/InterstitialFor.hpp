#pragma once
#include <cstdint>

namespace huck {

// Where the game goes after a level or after the shop: the key of the after-level routing.
enum class InterstitialFor : std::int32_t {
    NextLevel = 0,              // next level, back to the start screen
    NextLevelInstantStart = 1,  // next level, started at once
    Restart = 2,                // same level, back to the start screen
    OutOfShop = 3,              // the level cleared and set up again
    RestartInstantStart = 4,    // same level, started at once
};

}  // namespace huck

#pragma once
#include <vector>

#include "game/shop/ShopContent.hpp"

namespace huck {

// One run of the unlock roulette, worked out in full before it is shown: the highlight starts on the
// first locked item, steps to the next one at each of `switchSeconds` (lengthening as it slows) and
// rests on `landing` when the run's length is up. Knowing the landing at the start lets the shop
// unlock and pay in one saved step; the run only shows it.
struct RoulettePlan {
    float durationSeconds = 0.0f;       // game time the highlight runs
    std::vector<float> switchSeconds;   // when each step happens, from the start, rising
    float landingPauseSeconds = 0.0f;   // real time the highlight rests before the unlock
    int landing = 0;                    // position in the locked list where the highlight stops

    // Where the highlight is `seconds` into the run.
    int HighlightAt(float seconds, int lockedCount) const;
};

class ShopRoulette {
public:
    // The run over `lockedCount` (at least 1) items. `spread` is a uniform draw from 0 to 1 and
    // `sign` -1 or +1: together they move the run's length by up to the timing's randomizer.
    static RoulettePlan Plan(const RouletteTiming& timing, int lockedCount, float spread, float sign);

    // Visiting order of the grid's nine items: column by column, top to bottom (0, 3, 6, 1, 4, 7, 2,
    // 5, 8), the order the roulette runs in.
    static std::vector<int> ColumnOrder(int itemCount);
};

}  // namespace huck

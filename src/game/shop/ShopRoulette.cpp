/*
 * Works out a whole roulette run as a list of step times, with no clock or random source of its
 * own: the caller passes in the draws, so equal arguments give equal plans. Plan and HighlightAt
 * both take the step count modulo the locked count, so the highlight at the end of the run matches
 * the landing, provided both get the same count.
 */
#include "game/shop/ShopRoulette.hpp"

#include <algorithm>

namespace huck {
namespace {

// No run steps more often than this, whatever the timing says.
constexpr std::size_t MAX_SWITCHES = 10'000;

float Interval(float shortest, float longest, float speed) {
    const float v = std::clamp(speed, 0.0f, 1.0f);
    return shortest + (longest - shortest) * v;
}

}  // namespace

int RoulettePlan::HighlightAt(float seconds, int lockedCount) const {
    if (lockedCount <= 0) return 0;
    // Counts the steps at or before `seconds`; a step due exactly now has already happened. With 5
    // steps done and 3 items locked the highlight is at 5 % 3 = 2.
    const auto steps = std::upper_bound(switchSeconds.begin(), switchSeconds.end(), seconds) - switchSeconds.begin();
    return static_cast<int>(steps % lockedCount);
}

RoulettePlan ShopRoulette::Plan(const RouletteTiming& t, int lockedCount, float spread, float sign) {
    RoulettePlan plan;
    plan.durationSeconds = t.unlockShopSpeedAnimTimer +
                           std::clamp(spread, 0.0f, 1.0f) * t.unlockShopSpeedAnimTimerRandomizer * (sign < 0.0f ? -1.0f : 1.0f);
    // The speed starts three slow-downs in, so the first step is already a little slow.
    float speed = t.unlockShopAnimSwitchSpeedModifier * 3.0f;
    float interval = Interval(t.unlockShopAnimSwitchSpeedMaxSt1, t.unlockShopAnimSwitchSpeedMinSt1, speed);
    float at = interval;
    // With the default timing and no spread, the speed starts at 0.3 and the first interval is 0.4
    // + 0.6 x 0.3 = 0.58. Steps fall at 0.58, 1.22, 1.92, 2.68 and 3.5 s; the next, at 4.38, is
    // past the 4 s run and is dropped. Its interval of 0.88 still sets the landing pause, 0.44 s.
    while (at < plan.durationSeconds && plan.switchSeconds.size() < MAX_SWITCHES) {
        plan.switchSeconds.push_back(at);
        speed += t.unlockShopAnimSwitchSpeedModifier;
        interval = at > plan.durationSeconds * 0.5f
                       ? Interval(t.unlockShopAnimSwitchSpeedMaxSt2, t.unlockShopAnimSwitchSpeedMinSt2, speed)
                       : Interval(t.unlockShopAnimSwitchSpeedMaxSt1, t.unlockShopAnimSwitchSpeedMinSt1, speed);
        at += interval;
    }
    plan.landingPauseSeconds = interval * 0.5f;
    plan.landing = lockedCount > 0 ? static_cast<int>(plan.switchSeconds.size() % static_cast<std::size_t>(lockedCount)) : 0;
    return plan;
}

std::vector<int> ShopRoulette::ColumnOrder(int itemCount) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(itemCount, 0)));
    for (int visited = 0, p = 0; visited < itemCount; ++visited) {
        order.push_back(p);
        // Goes one row down, or from the bottom row to the top of the next column (6 to 1). After
        // 8 it would return to 3, so positions are distinct only up to nine items.
        p = p <= 5 ? p + 3 : p - 5;
    }
    return order;
}

}  // namespace huck

#pragma once
#include <cstdint>

namespace huck {

// What a requested rewarded video pays for.
enum class RewardFor : std::int32_t {
    Revive = 0,           // the round controller's Revive
    Money = 1,            // the shop's get-money button
    SectionProgress = 2,  // the reward screen's section progress
};

}  // namespace huck

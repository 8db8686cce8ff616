#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace huck {

// A shop content file that cannot be used: the message names the file, the member and the fault.
class ShopContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the unlock roulette runs: its highlight steps between two intervals that lengthen as it slows,
// one pair for each half of the run, over a run of `unlockShopSpeedAnimTimer` seconds give or take
// `unlockShopSpeedAnimTimerRandomizer`.
struct RouletteTiming {
    float unlockShopAnimSwitchSpeedMaxSt1 = 0.4f;  // shortest highlight interval, first half (s)
    float unlockShopAnimSwitchSpeedMinSt1 = 1.0f;  // longest highlight interval, first half (s)
    float unlockShopAnimSwitchSpeedMaxSt2 = 0.4f;  // shortest highlight interval, second half (s)
    float unlockShopAnimSwitchSpeedMinSt2 = 1.0f;  // longest highlight interval, second half (s)
    float unlockShopAnimSwitchSpeedModifier = 0.1f;  // slow-down per highlight step
    float unlockShopSpeedAnimTimerRandomizer = 1.0f;  // spread of the run's length (s)
    float unlockShopSpeedAnimTimer = 4.0f;            // mean length of the run (s)
};

// The shop's designer values: the price of the next random unlock by the number of items already
// unlocked in the open section, and the roulette's timing.
struct ShopContent {
    static constexpr int ITEMS_PER_SECTION = 9;

    int needGamesToWinToOpen = 10;  // reward videos (one per won match) that open the next section
    std::vector<int> prices;  // exactly ITEMS_PER_SECTION entries, for 0 to 8 unlocked items
    RouletteTiming roulette;

    static ShopContent LoadFile(const std::filesystem::path& file);
    // `source` names the text in messages (usually the file path).
    static ShopContent Parse(const nlohmann::ordered_json& doc, const std::string& source);
    // The file the game ships with, in the content folder `assets`.
    static std::filesystem::path DefaultFile(const std::filesystem::path& assets);
};

}  // namespace huck

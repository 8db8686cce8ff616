// The shop's designer values: the shipped file, and the faults a designer can make, each named by
// file and member.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/shop/ShopContent.hpp"
#include "game/shop/ShopRoulette.hpp"

using namespace huck;

namespace {

// A document that passes every check, with nine prices and a full roulette block. Each fault case
// edits its own new copy, so one edit cannot hide or cause another.
nlohmann::ordered_json Good() {
    return nlohmann::ordered_json::parse(R"({
      "needGamesToWinToOpen": 5,
      "prices": [100, 150, 200, 250, 300, 400, 500, 650, 800],
      "roulette": {
        "unlockShopAnimSwitchSpeedMaxSt1": 0.4, "unlockShopAnimSwitchSpeedMinSt1": 1.0,
        "unlockShopAnimSwitchSpeedMaxSt2": 0.4, "unlockShopAnimSwitchSpeedMinSt2": 1.0,
        "unlockShopAnimSwitchSpeedModifier": 0.1, "unlockShopSpeedAnimTimerRandomizer": 1.0,
        "unlockShopSpeedAnimTimer": 4.0
      }
    })");
}

}  // namespace

TEST(ShopContentTest, TheShippedFileHasAPriceForEveryCountOfUnlockedItems) {
    const ShopContent shop = ShopContent::LoadFile(ShopContent::DefaultFile(HUCK_ASSETS_DIR));
    ASSERT_EQ(shop.prices.size(), 9u);
    // Prices may stay level but not fall from one count of unlocked items to the next.
    for (std::size_t i = 1; i < shop.prices.size(); ++i) EXPECT_LE(shop.prices[i - 1], shop.prices[i]);
    // The spread must be strictly smaller than the run time, so that the shortest run stays above
    // zero: 4 s less a spread of 1 s leaves 3 s.
    EXPECT_LT(shop.roulette.unlockShopSpeedAnimTimerRandomizer, shop.roulette.unlockShopSpeedAnimTimer);
}

TEST(ShopContentTest, EachFaultNamesTheFileAndTheMember) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must capture nothing.
        void (*edit)(nlohmann::ordered_json&);
        const char* member;
    };
    // Several cases sit right at a limit. A spread of 4 against a timer of 4 would allow a run of
    // zero length. The 1.5 put into the Max member exceeds the Min member's 1.0: despite the
    // names, Max holds the shorter interval, as it belongs to the highest speed.
    const Case cases[] = {
        {"eight prices", [](auto& d) { d["prices"].erase(d["prices"].size() - 1); }, "prices:"},
        {"a negative price", [](auto& d) { d["prices"][3] = -5; }, "prices[3]:"},
        {"a fractional price", [](auto& d) { d["prices"][2] = 2.5; }, "prices[2]:"},
        {"no games to open", [](auto& d) { d["needGamesToWinToOpen"] = 0; }, "needGamesToWinToOpen:"},
        {"no roulette", [](auto& d) { d.erase("roulette"); }, "roulette: is missing"},
        {"a typo", [](auto& d) { d["roulette"]["unlockShopSpeedAnimTimr"] = 3; }, "roulette.unlockShopSpeedAnimTimr:"},
        {"a zero interval", [](auto& d) { d["roulette"]["unlockShopAnimSwitchSpeedMaxSt2"] = 0; },
         "roulette.unlockShopAnimSwitchSpeedMaxSt2:"},
        {"the short interval longer", [](auto& d) { d["roulette"]["unlockShopAnimSwitchSpeedMaxSt1"] = 1.5; },
         "roulette.unlockShopAnimSwitchSpeedMaxSt1:"},
        {"a spread as long as the run", [](auto& d) { d["roulette"]["unlockShopSpeedAnimTimerRandomizer"] = 4; },
         "roulette.unlockShopSpeedAnimTimerRandomizer:"},
        {"a text timer", [](auto& d) { d["roulette"]["unlockShopSpeedAnimTimer"] = "4"; },
         "roulette.unlockShopSpeedAnimTimer:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::ordered_json doc = Good();
        c.edit(doc);
        try {
            ShopContent::Parse(doc, "shop.json");
            ADD_FAILURE() << "accepted";
        } catch (const ShopContentError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the message begins with the file name.
            EXPECT_EQ(message.rfind("shop.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.member), std::string::npos) << message;
        }
    }
    // Proves that the unedited document is accepted. Otherwise the cases above could be failing
    // for a reason they all share.
    EXPECT_NO_THROW(ShopContent::Parse(Good(), "shop.json"));
}

TEST(ShopRouletteTest, TheHighlightSlowsStepByStepAndLandsWhereTheStepsEnd) {
    const RouletteTiming timing;  // 0.4 to 1 s, 0.1 a step, 4 s give or take 1
    // The last argument places the run within its spread: 1 gives 4 + 1 = 5 s, and -1 further down
    // gives 4 - 1 = 3 s.
    const RoulettePlan plan = ShopRoulette::Plan(timing, 6, 1.0f, 1.0f);  // the longest run: 5 s
    EXPECT_FLOAT_EQ(plan.durationSeconds, 5.0f);
    ASSERT_GE(plan.switchSeconds.size(), 4u);
    // Each interval is 0.06 s longer than the last, a tenth of the 0.6 s between the shortest and
    // longest interval. The switches therefore fall at 0.58, 1.22, 1.92 and 2.68 s.
    const float intervals[] = {0.58f, 0.64f, 0.70f, 0.76f};
    float previous = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        // switchSeconds holds times since the start, not intervals, so the previous time is
        // subtracted.
        EXPECT_NEAR(plan.switchSeconds[i] - previous, intervals[i], 1e-4f) << "step " << i;
        previous = plan.switchSeconds[i];
    }
    for (std::size_t i = 1; i < plan.switchSeconds.size(); ++i)
        EXPECT_LE(plan.switchSeconds[i] - plan.switchSeconds[i - 1], 1.0f + 1e-5f);
    EXPECT_LT(plan.switchSeconds.back(), plan.durationSeconds);
    // The highlight starts on 0 and moves one place per switch, wrapping round; eight switches
    // among six items would land on 2.
    EXPECT_EQ(plan.landing, static_cast<int>(plan.switchSeconds.size() % 6));
    EXPECT_EQ(plan.HighlightAt(plan.durationSeconds, 6), plan.landing);
    EXPECT_EQ(plan.HighlightAt(0.0f, 6), 0);

    const RoulettePlan shortest = ShopRoulette::Plan(timing, 6, 1.0f, -1.0f);
    EXPECT_FLOAT_EQ(shortest.durationSeconds, 3.0f);
    EXPECT_LT(shortest.switchSeconds.size(), plan.switchSeconds.size());
}

// Nine items lie in rows of three, so one column is 0, 3, 6. The order runs down each column
// before moving to the next.
TEST(ShopRouletteTest, TheGridIsVisitedColumnByColumn) {
    EXPECT_EQ(ShopRoulette::ColumnOrder(9), (std::vector<int>{0, 3, 6, 1, 4, 7, 2, 5, 8}));
}

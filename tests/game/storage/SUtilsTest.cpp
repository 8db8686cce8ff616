/*
 * Checks the time stamps the game stores as text: a date becomes seconds since the start of year
 * one, the text reads back to the same number, and elapsed time is the clock minus the stamp.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <optional>

#include "game/storage/SUtils.hpp"

using namespace huck;
using engine::LocalClock;
using engine::LocalDateTime;

TEST(SUtils, GetSecondsCountsFromTheStartOfYearOne) {
    struct Case {
        LocalDateTime date;
        double modifier;
        double seconds;
    };
    // In the row for March 2000, January and leap-year February make 31 + 29 = 60 whole days, and
    // 250 ms make the .25 in 15.25.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0, 0},
        {{1, 1, 2, 0, 0, 0, 0}, 0, 86400},
        {{2000, 1, 1, 0, 0, 0, 0}, 0, 63082281600.0},
        {{2000, 1, 1, 0, 0, 0, 0}, 30, 63082281630.0},
        {{2000, 1, 1, 0, 0, 0, 0}, -86400, 63082195200.0},
        {{2000, 3, 1, 12, 30, 15, 250}, 0, 63082281600.0 + 60 * 86400 + 12 * 3600 + 30 * 60 + 15.25},
        {{1970, 1, 1, 0, 0, 0, 0}, 0, 62135596800.0},
    };
    for (const Case& c : cases) EXPECT_EQ(SUtils::GetSeconds(c.date, c.modifier), c.seconds) << c.date.year;
}

// Uses a fixed clock, so elapsed times are exact.
TEST(SUtils, StampsRoundTripAndElapsedTimeIsMeasuredFromThem) {
    for (const double seconds : {63082281600.0, 63082281600.123, 0.1 + 0.2, -5.5}) {
        const std::string text = SUtils::SecondsText(seconds);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, seconds) << text;
    }
    LocalClock clock;
    clock.SetFixedForTests(LocalDateTime{2026, 12, 23, 3, 15, 0, 0});
    const std::string stamp = SUtils::NowStamp(clock, 0);
    EXPECT_EQ(stamp, "63933592500");
    clock.AdvanceFixedSeconds(90.5);
    EXPECT_EQ(SUtils::ElapsedSince(clock, stamp), 90.5);
    EXPECT_EQ(SUtils::ElapsedSince(clock, " " + stamp + "\n"), 90.5);
    // A modifier of -10 sets the stamp ten seconds back.
    EXPECT_EQ(SUtils::ElapsedSince(clock, SUtils::NowStamp(clock, -10)), 10);
    // Unreadable, non-finite or overflowing text counts as no time passed.
    for (const char* bad : {"", "   ", "abc", "12x", "nan", "inf", "1e999", "--1"})
        EXPECT_EQ(SUtils::ElapsedSince(clock, bad), 0) << bad;
}

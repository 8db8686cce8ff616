/*
 * Checks the calendar arithmetic against known dates and a day-by-day walk, then the clock itself
 * with a fixed and with the real time. The arithmetic functions are static and need no clock; the
 * last test sets, advances and then clears the fixed time on one object, so its steps depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "engine/device/LocalClock.hpp"

using namespace engine;

TEST(LocalClock, DaysFromCivilKnownDatesAndConsecutiveDays) {
    EXPECT_EQ(LocalClock::DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(LocalClock::DaysFromCivil(2000, 1, 1), 10957);
    EXPECT_EQ(LocalClock::DaysFromCivil(1, 1, 1), -719162);
    EXPECT_EQ(LocalClock::DaysFromCivil(1969, 12, 31), -1);
    // Every day from year 1 to 2401 follows the one before, through every leap rule.
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Just this start comes from the function under test; from here the expected value is counted
    // up by one a day across months and years. Years 1 to 2400 make six full 400-year leap cycles.
    std::int64_t expected = LocalClock::DaysFromCivil(1, 1, 1);
    for (int year = 1; year <= 2401; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (int month = 1; month <= 12; ++month) {
            const int days = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= days; ++day, ++expected)
                ASSERT_EQ(LocalClock::DaysFromCivil(year, month, day), expected)
                    << year << "-" << month << "-" << day;
        }
    }
}

TEST(LocalClock, AddSecondsCarriesThroughCalendar) {
    struct Case {
        LocalDateTime from;
        double seconds;
        LocalDateTime to;
    };
    // The cases cross calendar limits in both directions: one millisecond before 2000 borrows
    // through every field down to the year, and a day after 28 February gives 1 March in 1900 but
    // the 29th in 2000. In the 90.25 case, 03:15:00 becomes 03:16:30 and 250 ms.
    const Case cases[] = {
        {{2024, 2, 28, 23, 59, 59, 500}, 1.0, {2024, 2, 29, 0, 0, 0, 500}},
        {{2023, 12, 31, 23, 59, 59, 0}, 1.0, {2024, 1, 1, 0, 0, 0, 0}},
        {{2000, 1, 1, 0, 0, 0, 0}, -0.001, {1999, 12, 31, 23, 59, 59, 999}},
        {{1900, 2, 28, 12, 0, 0, 0}, 86400.0, {1900, 3, 1, 12, 0, 0, 0}},
        {{2000, 2, 28, 12, 0, 0, 0}, 86400.0, {2000, 2, 29, 12, 0, 0, 0}},
        {{2026, 12, 23, 3, 15, 0, 0}, 90.25, {2026, 12, 23, 3, 16, 30, 250}},
        {{1, 1, 1, 0, 0, 0, 0}, 365.0 * 86400, {2, 1, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalClock::AddSeconds(c.from, c.seconds), c.to) << c.seconds;
}

TEST(LocalClock, FixedTimeForTestsAndTheRealClock) {
    const LocalDateTime fixed{2026, 12, 23, 3, 15, 0, 0};
    LocalClock clock;
    clock.SetFixedForTests(fixed);
    EXPECT_EQ(clock.Now(), fixed);
    clock.AdvanceFixedSeconds(3600.5);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 23, 4, 15, 0, 500}));
    // Clearing the fixed time makes Now follow the real clock again.
    clock.SetFixedForTests(std::nullopt);

    const LocalDateTime now = clock.Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    // A second of 60 is allowed because the C library's time fields leave room for a leap second.
    EXPECT_TRUE(now.hour < 24 && now.minute < 60 && now.second <= 60 && now.millisecond < 1000);
}

/*
 * Tells the local time, real or fixed, and moves calendar times by a number of seconds. AddSeconds
 * turns the date into a day count with DaysFromCivil, adds everything up in milliseconds and
 * splits the sum again through CivilFromDays. No time zone enters that arithmetic: a day is
 * exactly 86,400,000 ms, even where daylight saving changes.
 */
#include "engine/device/LocalClock.hpp"

#include <cassert>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t MS_PER_DAY = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates toward zero, so one is taken off when the signs differ and a
    // remainder is left: -1 by 400 gives -1, not 0. Dates before the epoch depend on this.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Inverse of DaysFromCivil, on 400-year cycles of 146097 days counted from 0000-03-01.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that 365 divides evenly. The last day of a cycle, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would spill into year 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March span 153 days. Day 31 gives (155 + 2) / 153 = 1, April, and the next
    // line makes it day 31 - 31 + 1 = 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

// For 1970-03-01 the era is 4, the year of era 370 and the day of year 0, so the result is 584388
// + 135139 - 719468 = 59, the days of January and February.
std::int64_t LocalClock::DaysFromCivil(int year, int month, int day) {
    // Years start in March so the leap day is the last day of the year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LocalDateTime LocalClock::AddSeconds(const LocalDateTime& time, double seconds) {
    const std::int64_t ms = DaysFromCivil(time.year, time.month, time.day) * MS_PER_DAY +
                            ((time.hour * 60LL + time.minute) * 60LL + time.second) * 1000LL +
                            time.millisecond + std::llround(seconds * 1000.0);
    // Flooring keeps the rest between 0 and a day. Half a second before 1970-01-01 00:00 is -500
    // ms: day -1 with rest 86399500, which is 23:59:59.500 on 1969-12-31.
    const std::int64_t days = FloorDiv(ms, MS_PER_DAY);
    std::int64_t rest = ms - days * MS_PER_DAY;
    LocalDateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    result.second = static_cast<int>(rest % 60);
    rest /= 60;
    result.minute = static_cast<int>(rest % 60);
    result.hour = static_cast<int>(rest / 60);
    return result;
}

LocalDateTime LocalClock::Now() const { return fixed_ ? *fixed_ : MachineNow(); }

LocalDateTime LocalClock::MachineNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return LocalDateTime{local.tm_year + 1900,
                         local.tm_mon + 1,
                         local.tm_mday,
                         local.tm_hour,
                         local.tm_min,
                         local.tm_sec,
                         static_cast<int>(now.tv_nsec / 1'000'000)};
}

void LocalClock::AdvanceFixedSeconds(double seconds) {
    assert(fixed_ && "LocalClock::AdvanceFixedSeconds needs a fixed time (SetFixedForTests)");
    // Builds with NDEBUG drop the assert; there a call without a fixed time does nothing.
    if (fixed_) fixed_ = AddSeconds(*fixed_, seconds);
}

}  // namespace engine

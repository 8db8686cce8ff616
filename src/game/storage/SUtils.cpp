/*
 * Turns local date-times into second counts, writes them as text stamps, and reads a stored stamp
 * back to measure the time passed since.
 */
#include "game/storage/SUtils.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/device/NumberText.hpp"

namespace huck {

double SUtils::GetSeconds(const engine::LocalDateTime& date, double modifier) {
    using engine::LocalClock;
    // Days are counted from 0001-01-01, which is day 0. One day later at 00:00:01.500 gives
    // 86,401,500 ms, hence 86401.5 seconds.
    const std::int64_t days =
        LocalClock::DaysFromCivil(date.year, date.month, date.day) - LocalClock::DaysFromCivil(1, 1, 1);
    // Whole milliseconds are exact in 64 bits; one rounding to double at the end.
    const std::int64_t ms =
        ((days * 24 + date.hour) * 60 + date.minute) * 60'000LL + date.second * 1000LL + date.millisecond;
    return static_cast<double>(ms) / 1000.0 + modifier;
}

std::string SUtils::SecondsText(double seconds) {
    return engine::ShortestText(seconds);
}

std::string SUtils::NowStamp(const engine::LocalClock& clock, double modifier) {
    return SecondsText(GetSeconds(clock.Now(), modifier));
}

double SUtils::ElapsedSince(const engine::LocalClock& clock, const std::string& storedStamp) {
    // Text of nothing but white space counts as no stamp and gives 0.
    const std::size_t first = storedStamp.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    const std::size_t last = storedStamp.find_last_not_of(" \t\r\n");
    const std::optional<double> stamp =
        engine::ParseNumber(std::string_view(storedStamp).substr(first, last + 1 - first));
    if (!stamp || !std::isfinite(*stamp)) return 0;
    // Negative when the stamp lies ahead of the clock, for instance after the clock was set back.
    return GetSeconds(clock.Now(), 0) - *stamp;
}

}  // namespace huck

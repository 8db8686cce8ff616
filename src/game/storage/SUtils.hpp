#pragma once
#include <string>

#include "engine/device/LocalClock.hpp"

namespace huck {

// Date-times as numbers of seconds, the form of the time stamps kept in the preference store.
class SUtils {
public:
    // Seconds from 0001-01-01 00:00 to `date` (proleptic Gregorian, in the date's own clock, with
    // its milliseconds), plus `modifier`.
    static double GetSeconds(const engine::LocalDateTime& date, double modifier);
    // The stamp's text: the shortest decimal form that reads back to the same double.
    static std::string SecondsText(double seconds);
    // SecondsText of GetSeconds(the clock's now, modifier).
    static std::string NowStamp(const engine::LocalClock& clock, double modifier);
    // GetSeconds(now, 0) minus the stamp; 0 when the text is empty or not a finite number
    // (surrounding spaces are allowed).
    static double ElapsedSince(const engine::LocalClock& clock, const std::string& storedStamp);
};

}  // namespace huck

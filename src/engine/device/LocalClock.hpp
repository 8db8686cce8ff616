#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// A calendar date and wall-clock time (proleptic Gregorian calendar).
struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// The local date and time, which tests can fix and move forward. One clock belongs to one services
// context; a clock that is never fixed reads the machine's time.
class LocalClock {
public:
    LocalDateTime Now() const;
    // The machine's local time.
    static LocalDateTime MachineNow();
    // While set, Now() returns this time (moved on by AdvanceFixedSeconds).
    void SetFixedForTests(std::optional<LocalDateTime> fixed) { fixed_ = fixed; }
    // Only while a fixed time is set. Rounded to whole milliseconds; may be negative.
    void AdvanceFixedSeconds(double seconds);

    // Days from 1970-01-01 to the given date; negative before it.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static LocalDateTime AddSeconds(const LocalDateTime& time, double seconds);

private:
    std::optional<LocalDateTime> fixed_;
};

}  // namespace engine

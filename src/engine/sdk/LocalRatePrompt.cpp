/*
 * Decides when the rating dialog may appear and remembers the outcome in the preferences. Show
 * asks ConditionsMet, stamps the time and raises the request; Answer lowers it and may end the
 * prompt for good. The pending request lives in memory, while the stamp and the finished mark are
 * stored.
 */
#include "engine/sdk/LocalRatePrompt.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/device/LocalClock.hpp"
#include "engine/device/NumberText.hpp"
#include "engine/device/Log.hpp"
#include "engine/device/Prefs.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "rate prompt";

double SecondsOf(const LocalDateTime& t) {
    const double days = static_cast<double>(LocalClock::DaysFromCivil(t.year, t.month, t.day));
    return days * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

std::string SecondsText(double seconds) { return ShortestText(seconds); }

std::optional<double> ParseSeconds(const std::string& text) {
    const std::optional<double> value = ParseNumber(text);
    // A NaN would make both comparisons in ConditionsMet false and hold the prompt off for as long
    // as it stayed stored.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

bool LocalRatePrompt::ConditionsMet() const {
    Prefs& prefs = prefs_;
    if (prefs.GetInt(FINISHED_KEY) != 0) return false;
    const std::string stamp = prefs.GetString(LAST_SHOWN_KEY);
    if (stamp.empty()) return true;
    const std::optional<double> lastShown = ParseSeconds(stamp);
    if (!lastShown) {
        Log::Warning(MODULE, "stored time \"" + stamp + "\" is not a number; treated as never shown");
        return true;
    }
    // With a limit of 259200 seconds, 259199 elapsed is too soon, 259200 is enough, and -5 also
    // passes.
    const double elapsed = SecondsOf(clock_.Now()) - *lastShown;
    // A stamp from the future means the clock was set back; it cannot hold the prompt off.
    return elapsed < 0 || elapsed >= MIN_SECONDS_BETWEEN_SHOWS;
}

bool LocalRatePrompt::Show() {
    if (dialogRequested_) return false;
    if (!ConditionsMet()) {
        Log::Info(MODULE, "not shown: conditions not met");
        return false;
    }
    Prefs& prefs = prefs_;
    // Stamped on showing rather than on answering, so a dialog left unanswered still starts the
    // three-day wait.
    prefs.SetString(LAST_SHOWN_KEY, SecondsText(SecondsOf(clock_.Now())));
    prefs.Flush();
    dialogRequested_ = true;
    ++dialogRequestCount_;
    Log::Info(MODULE, "shown");
    return true;
}

void LocalRatePrompt::Answer(RatePromptAnswer answer) {
    if (!dialogRequested_) {
        Log::Warning(MODULE, "answer without a dialog on screen ignored");
        return;
    }
    dialogRequested_ = false;
    switch (answer) {
        case RatePromptAnswer::Rate:
            Log::Info(MODULE, "player chose to rate");
            break;
        case RatePromptAnswer::Later:
            Log::Info(MODULE, "player chose later");
            // Later skips the finished mark below, leaving the stamp from Show to time the next
            // prompt.
            return;
        case RatePromptAnswer::Never:
            Log::Info(MODULE, "player chose never");
            break;
    }
    Prefs& prefs = prefs_;
    prefs.SetInt(FINISHED_KEY, 1);
    prefs.Flush();
}

}  // namespace engine

/*
 * Carries out the facade by forwarding to the services context: preferences and time stamps
 * through SettingsUtils and SUtils, pages through RoutingUtils, events to analytics first and then
 * to the social network. The three timers share one scheme, in which a start method stores the
 * current time as text under a key and a read method measures the time since. Their state lives in
 * the preference store and not in this object. Construction runs Init, so both event services have
 * been initialised before an event can be fired.
 */
#include "game/publisher/VelkorImp.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"
#include "game/publisher/RoutingUtils.hpp"
#include "game/storage/SUtils.hpp"

namespace huck::Velkor {
namespace {

constexpr const char* MODULE = "publisher";

// Truncated toward zero, held inside int for stamps absurdly far off.
int WholeSeconds(double seconds) {
    // The largest int converts to double exactly, so the comparison below has no rounding at the
    // edge.
    constexpr double LIMIT = std::numeric_limits<int>::max();
    // The test is negated so that NaN, which fails every comparison, lands here too and gives the
    // positive limit. Casting NaN or an out-of-range double to int is undefined. For example 12.9
    // gives 12 and -3.7 gives -3, while 1e12 gives 2147483647 and -1e12 gives -2147483647.
    if (!(std::abs(seconds) < LIMIT))
        return seconds < 0 ? -std::numeric_limits<int>::max() : std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

engine::AppEventParameters RoundParameters(int level, int attempt) {
    return {{"level", level}, {"attempt", attempt}};
}

engine::AppEventParameters RoundParameters(int level, int attempt, int playSeconds) {
    // Starts from the two-value set, so the end and fail events carry the same level and attempt
    // keys as the start event.
    engine::AppEventParameters parameters = RoundParameters(level, attempt);
    parameters["playSeconds"] = playSeconds;
    return parameters;
}

}  // namespace

VelkorImp& VelkorImp::GetInstance(engine::Services& services) { return services.Get<VelkorImp>(); }

// A virtual call in a constructor runs the version of the class under construction. Init is called
// here and not in the base constructor, where it is still pure.
VelkorImp::VelkorImp(engine::Services& services) : Velkor(services) { Init(); }

void VelkorImp::Init() {
    services_.socialNetwork().Init();
    services_.analytics().Initialize();
}

void VelkorImp::SavePrefData(const std::string& key, const std::string& value) {
    SettingsUtils::SaveToPref(services_, key, value);
}
void VelkorImp::SavePrefData(const std::string& key, int value) { SettingsUtils::SaveToPref(services_, key, value); }
std::string VelkorImp::GetPrefStringData(const std::string& key) {
    return SettingsUtils::GetStringFromPrefs(services_, key);
}
int VelkorImp::GetPrefIntData(const std::string& key) { return SettingsUtils::GetIntFromPrefs(services_, key); }

// Returns the unrounded seconds. The interstitial and round readers pass them through
// WholeSeconds, the play-time reader does not.
double VelkorImp::ElapsedSecondsFromPref(const std::string& key) {
    return SUtils::ElapsedSince(services_.clock(), SettingsUtils::GetStringFromPrefs(services_, key));
}

int VelkorImp::SecondsPassedFromLastInterstitial() {
    return WholeSeconds(ElapsedSecondsFromPref(lastInterstitialShowedTimeKey));
}

// The shift is stored inside the stamp, so readers need not know of it: with -30, a read straight
// afterwards gives about 30 seconds.
void VelkorImp::SaveInterstitialTimeStamp(double modifierSeconds) {
    SettingsUtils::SaveToPref(services_, lastInterstitialShowedTimeKey,
                             SUtils::NowStamp(services_.clock(), modifierSeconds));
}

bool VelkorImp::ProcessDailyReward() {
    engine::Log::Error(MODULE, "ProcessDailyReward is not implemented");
    return false;
}

void VelkorImp::NavigateToStorePage() { RoutingUtils::RequestRate(services_.links()); }
void VelkorImp::NavigateToFacebookPage() { RoutingUtils::RequestFacebook(services_.links()); }

// Overwrites the earlier stamp, so one round is timed at a time.
void VelkorImp::StartRoundTimeStamp() {
    SettingsUtils::SaveToPref(services_, roundTimer, SUtils::NowStamp(services_.clock(), 0));
}
int VelkorImp::GetRoundSeconds() { return WholeSeconds(ElapsedSecondsFromPref(roundTimer)); }
void VelkorImp::StartGameTimer() {
    SettingsUtils::SaveToPref(services_, gameTimer, SUtils::NowStamp(services_.clock(), 0));
}
// Keeps the fraction. A float holds whole seconds exactly up to 16777216, beyond which the result
// grows coarser.
float VelkorImp::GetGamePlayInSeconds() { return static_cast<float>(ElapsedSecondsFromPref(gameTimer)); }

std::string VelkorImp::ProgressionName(int level) {
    // The sign goes before the zeros, as a "00000" number pattern writes it.
    char digits[16];
    // Widened before taking the absolute value, because the magnitude of the lowest int does not
    // fit in an int. Five is a minimum width: -7 becomes "-00007" and 123456 stays "123456". Ten
    // digits and the terminator fit the buffer.
    std::snprintf(digits, sizeof digits, "%05lld", std::llabs(static_cast<long long>(level)));
    return (level < 0 ? "-" : "") + std::string(digits);
}

// The second argument of LogAppEvent is the event's value. Round events have none and pass nullopt
// to reach the parameters behind it.
void VelkorImp::FireRoundStartEvent(int level, int attempt) {
    services_.analytics().AddProgressionEvent(engine::ProgressionStatus::Start, ProgressionName(level));
    services_.socialNetwork().LogAppEvent("round_start", std::nullopt, RoundParameters(level, attempt));
}

void VelkorImp::FireRoundEndEvent(int level, int attempt, int playSeconds) {
    services_.analytics().AddProgressionEvent(engine::ProgressionStatus::Complete, ProgressionName(level));
    services_.socialNetwork().LogAppEvent("round_end", std::nullopt,
                                          RoundParameters(level, attempt, playSeconds));
}

void VelkorImp::FireRoundFailEvent(int level, int attempt, int playSeconds) {
    services_.analytics().AddProgressionEvent(engine::ProgressionStatus::Fail, ProgressionName(level));
    services_.socialNetwork().LogAppEvent("round_fail", std::nullopt,
                                          RoundParameters(level, attempt, playSeconds));
}

void VelkorImp::FireSingleEvent(const std::string& singleEvent) {
    services_.analytics().AddDesignEvent(singleEvent);
    services_.socialNetwork().LogAppEvent(singleEvent);
}

void VelkorImp::FireSingleEvent(const std::string& singleEvent, float eventValue) {
    services_.analytics().AddDesignEvent(singleEvent, eventValue);
    services_.socialNetwork().LogAppEvent(singleEvent, eventValue);
}

void VelkorImp::FireResourceEvent(engine::ResourceFlowType action, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) {
    services_.analytics().AddResourceEvent(action, currency, amount, itemType, itemId);
    // One name serves as both the event name and its "action" parameter, so the two cannot differ.
    const std::string flowName(engine::ResourceFlowTypeName(action));
    services_.socialNetwork().LogAppEvent(flowName, std::nullopt,
                                          {{"action", flowName},
                                           {"currency", currency},
                                           {"amount", amount},
                                           {"itemType", itemType},
                                           {"itemId", itemId}});
}

void VelkorImp::FireErrorEvent(const std::string& errorEvent) {
    services_.analytics().AddErrorEvent(engine::ErrorSeverity::Error, errorEvent);
    services_.socialNetwork().LogAppEvent(errorEvent);
}

}  // namespace huck::Velkor

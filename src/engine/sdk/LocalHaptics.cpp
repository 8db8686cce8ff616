/*
 * Turns a haptic pattern into a two-motor rumble and keeps play statistics. Play counts and logs
 * first, then asks the device whether it is connected and sends it the shape from ShapeOf.
 */
#include "engine/sdk/LocalHaptics.hpp"

#include <string>

#include "engine/device/Log.hpp"

namespace engine {

LocalHaptics::RumbleShape LocalHaptics::ShapeOf(HapticPattern pattern) {
    // Short sharp taps on the light motor; notifications are longer and use the heavy one.
    switch (pattern) {
        case HapticPattern::LightImpact:
            return {0.0f, 0.35f, 20};
        case HapticPattern::MediumImpact:
            return {0.3f, 0.6f, 35};
        case HapticPattern::HeavyImpact:
            return {0.8f, 1.0f, 50};
        case HapticPattern::Success:
            return {0.35f, 0.8f, 120};
        case HapticPattern::Failure:
            return {1.0f, 0.5f, 200};
        case HapticPattern::Selection:
            return {0.0f, 0.2f, 10};
    }
    // Reached by a value outside the enumerators: zero strength for zero time.
    return {0.0f, 0.0f, 0};
}

void LocalHaptics::Play(HapticPattern pattern) {
    // Counted before the connection check, so the counts include patterns no device played. The
    // enum value is the array index and must stay below HAPTIC_PATTERN_COUNT.
    ++counts_[static_cast<std::size_t>(pattern)];
    ++total_;
    last_ = pattern;
    const bool connected = device_->IsConnected();
    Log::Info("haptics", std::string(HapticPatternName(pattern)) + (connected ? " (rumble)" : ""));
    if (connected) {
        const RumbleShape shape = ShapeOf(pattern);
        device_->Rumble(shape.low, shape.high, shape.durationMs);
    }
}

void LocalHaptics::ResetCounts() {
    counts_ = {};
    total_ = 0;
    last_.reset();
}

}  // namespace engine

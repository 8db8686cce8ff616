/*
 * Plays haptic patterns against a fake device that stores the rumbles sent to it, and checks the
 * log, the counters and the last pattern. A play is counted whether or not something can vibrate,
 * while the rumble itself needs a connected device. The fake is handed over by pointer, so it is
 * declared before the haptics object that uses it.
 */
#include "engine/sdk/LocalHaptics.hpp"

#include <vector>

#include "support/TempDataFolder.hpp"

namespace {

using engine::HapticPattern;
using engine::LocalHaptics;

// Lets a test choose the connection state and read back each rumble with its two strengths and its
// length.
class RecordingDevice final : public engine::HapticsDevice {
public:
    bool connected = true;
    std::vector<LocalHaptics::RumbleShape> rumbles;

    bool IsConnected() const override { return connected; }
    void Rumble(float low, float high, int durationMs) override {
        rumbles.push_back({low, high, durationMs});
    }
};

// Holds six different patterns; the totals of 6 further down depend on this length.
const HapticPattern ALL_PATTERNS[] = {HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                      HapticPattern::HeavyImpact, HapticPattern::Success,
                                      HapticPattern::Failure,     HapticPattern::Selection};

TEST(LocalHapticsTest, EachPatternIsLoggedCountedAndRumbledOnAConnectedDevice) {
    RecordingDevice device;
    LocalHaptics haptics(&device);
    huck_test::LogCapture capture;

    for (const HapticPattern pattern : ALL_PATTERNS) {
        haptics.Play(pattern);
        EXPECT_TRUE(capture.Contains("haptics: " + std::string(engine::HapticPatternName(pattern))));
        // Exactly 1 although other patterns were played before it, so the counters are kept per
        // pattern.
        EXPECT_EQ(haptics.PlayedCount(pattern), 1);
        EXPECT_EQ(haptics.lastPattern(), pattern);
        ASSERT_FALSE(device.rumbles.empty());
        const LocalHaptics::RumbleShape shape = device.rumbles.back();
        EXPECT_GT(shape.durationMs, 0);
        // The sum is tested, so a pattern may leave one of the two strengths at zero as long as it
        // can be felt.
        EXPECT_GT(shape.low + shape.high, 0.0f);
    }
    EXPECT_EQ(haptics.totalPlayed(), 6);
    EXPECT_EQ(device.rumbles.size(), 6u);
    // A heavy impact is felt more strongly and longer than a light one.
    EXPECT_GT(LocalHaptics::ShapeOf(HapticPattern::HeavyImpact).low,
              LocalHaptics::ShapeOf(HapticPattern::LightImpact).low);
    EXPECT_GT(LocalHaptics::ShapeOf(HapticPattern::HeavyImpact).durationMs,
              LocalHaptics::ShapeOf(HapticPattern::LightImpact).durationMs);
}

TEST(LocalHapticsTest, WithoutAConnectedDeviceNothingRumblesButThePatternStillCounts) {
    RecordingDevice device;
    device.connected = false;
    LocalHaptics haptics(&device);
    haptics.Play(HapticPattern::Success);
    EXPECT_TRUE(device.rumbles.empty());
    EXPECT_EQ(haptics.PlayedCount(HapticPattern::Success), 1);

    // Built without any device: playing must cope with a missing one just as with one that is
    // disconnected.
    LocalHaptics noDevice;
    noDevice.Play(HapticPattern::Failure);
    EXPECT_EQ(noDevice.PlayedCount(HapticPattern::Failure), 1);
    noDevice.ResetCounts();
    EXPECT_EQ(noDevice.totalPlayed(), 0);
    // After a reset there is no last pattern at all, which an empty optional expresses, not a
    // default pattern.
    EXPECT_FALSE(noDevice.lastPattern().has_value());
}

}  // namespace

#pragma once
#include <array>
#include <optional>

#include "engine/sdk/Haptics.hpp"
#include "engine/sdk/HapticsDevice.hpp"

namespace engine {

// The haptics package on this machine: each pattern is logged, counted (for tests and the debug
// overlay) and played as a rumble on the connected device, if any.
class LocalHaptics final : public Haptics {
public:
    struct RumbleShape {
        float low;
        float high;
        int durationMs;
    };
    static RumbleShape ShapeOf(HapticPattern pattern);

    // No device means a NullHapticsDevice. The device is not owned and must outlive this.
    explicit LocalHaptics(HapticsDevice* device = nullptr) { SetDevice(device); }

    void Play(HapticPattern pattern) override;
    void SetDevice(HapticsDevice* device) { device_ = device ? device : &nullDevice_; }

    int PlayedCount(HapticPattern pattern) const { return counts_[static_cast<std::size_t>(pattern)]; }
    int totalPlayed() const { return total_; }
    std::optional<HapticPattern> lastPattern() const { return last_; }
    void ResetCounts();

private:
    NullHapticsDevice nullDevice_;
    HapticsDevice* device_ = &nullDevice_;
    std::array<int, HAPTIC_PATTERN_COUNT> counts_{};
    int total_ = 0;
    std::optional<HapticPattern> last_;
};

}  // namespace engine

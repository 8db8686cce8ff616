#pragma once
#include <string_view>

namespace engine {

// The platform's standard haptic patterns.
enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Failure, Selection };
inline constexpr int HAPTIC_PATTERN_COUNT = 6;

std::string_view HapticPatternName(HapticPattern pattern);

// The haptics package: plays one pattern. A pattern the hardware cannot play is not replaced by a
// plain vibration; nothing is felt.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace engine

/*
 * Maps haptic patterns to fixed lowercase labels; the views point at string literals, so they
 * never dangle, and a value cast from outside the enumerators gets "unknown".
 */
#include "engine/sdk/Haptics.hpp"

namespace engine {

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::LightImpact:
            return "light impact";
        case HapticPattern::MediumImpact:
            return "medium impact";
        case HapticPattern::HeavyImpact:
            return "heavy impact";
        case HapticPattern::Success:
            return "success";
        case HapticPattern::Failure:
            return "failure";
        case HapticPattern::Selection:
            return "selection";
    }
    return "unknown";
}

}  // namespace engine

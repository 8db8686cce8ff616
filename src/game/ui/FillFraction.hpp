#pragma once
#include <algorithm>
#include <cmath>

namespace huck {

// The share of a bar or ring to fill for a progress value: clamped to 0 .. 1, and a value that is
// not a number (a progress not yet measured) reads as empty.
inline float FillFraction(float progress) {
    return std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
}

}  // namespace huck

#pragma once
#include <cstdint>

namespace engine {

// The engine's seedable uniform random source (xoshiro256** seeded through splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    float Value();                                         // [0, 1]
    float Range(float minInclusive, float maxInclusive);   // [min, max]
    int Range(int minInclusive, int maxExclusive);         // [min, max); min when max <= min

private:
    std::uint64_t s_[4]{};
};

}  // namespace engine

/*
 * Pins the generator's output for fixed seeds and checks the bounds of its float and integer
 * ranges. Since the seeds are fixed, the draws are the same on every run and the statistical
 * checks cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    // Pinned outputs: a change of the generator changes every seeded run.
    Random random(42);
    EXPECT_EQ(random.NextU64(), 0x15780B2E0C2EC716ull);
    EXPECT_EQ(random.NextU64(), 0x6104D9866D113A7Eull);

    Random a(123), b(123), c(124);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 100; ++i) first.push_back(a.NextU64());
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(b.NextU64(), first[i]);
        // The |= operator does not short-circuit, so c advances on every pass and stays in step
        // with first[i].
        differs |= c.NextU64() != first[i];
    }
    EXPECT_TRUE(differs);
    a.Seed(123);
    EXPECT_EQ(a.NextU64(), first[0]);
    EXPECT_EQ(Random().NextU64(), Random(0x9E3779B97F4A7C15ull).NextU64());
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(5);
    // Each starts at the opposite end of the interval, so the first draws replace them.
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = random.Range(0.1f, 0.7f);
        ASSERT_TRUE(r >= 0.1f && r <= 0.7f) << r;
        const float reversed = random.Range(2.0f, -2.0f);
        ASSERT_TRUE(reversed >= -2.0f && reversed <= 2.0f) << reversed;
        // The span is 6e38, more than a float can hold (about 3.4e38), so a plain high minus low
        // would become infinite.
        const float wide = random.Range(-3.0e38f, 3.0e38f);
        ASSERT_TRUE(wide >= -3.0e38f && wide <= 3.0e38f) << wide;
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);

    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // The integer form excludes its upper bound: -2 to 3 gives five values, and 1000 draws
        // must hit them all.
        const int v = random.Range(-2, 3);
        ASSERT_TRUE(v >= -2 && v < 3) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(7, 7), 7);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(random.Range(7, 3), 7);
    // The width here is 4294967295, which overflows a signed 32-bit int.
    const int extreme = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(extreme, INT32_MAX);
    // One source per context, and the scene draws from its context's.
    huck_test::ScratchServices services;
    engine::Scene scene;
    services->Attach(scene);
    EXPECT_EQ(&scene.random(), &services->random());
}

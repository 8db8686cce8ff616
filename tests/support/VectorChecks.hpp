#pragma once
#include <gtest/gtest.h>
#include <glm/vec3.hpp>

namespace huck_test {

// Each component of `actual` within `tolerance` of `expected`.
inline void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, float tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

}  // namespace huck_test

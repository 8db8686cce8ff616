#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.hpp"
#include "game/camera/CameraFraming.hpp"
#include "support/VectorChecks.hpp"

using huck::CameraFraming;
using huck::FinishSide;

namespace {

using huck_test::ExpectVec;
constexpr float VEC_TOLERANCE = 1e-5f;  // how near a computed position must come

}  // namespace

TEST(CameraFraming, SidewaysCorrectionPointsToTheCentreLineAndIsFullFromTheReach) {
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {{0.0f, 0.0f},  {4.5f, -1.25f}, {-4.5f, 1.25f}, {-12.0f, 2.5f},
                          {9.0f, -2.5f}, {-9.0f, 2.5f},  {30.0f, -2.5f}, {1e-6f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ExpectVec({c.expected, 0.0f, 0.0f}, CameraFraming::SidewaysCorrection(c.x, 2.5f, 9.0f),
                  VEC_TOLERANCE);
    }
}

TEST(CameraFraming, AimPointIsHalfTheMeanOfTheThreeXAtTheThrowersHeightAndDepth) {
    // (3 + 9 + 6) / 6 = 3: the divisor is 6, not 3.
    ExpectVec({3.0f, 1.5f, 20.0f}, CameraFraming::AimPoint({3.0f, 1.5f, 20.0f}, 9.0f, 6.0f), VEC_TOLERANCE);
    ExpectVec({-1.0f, 0.0f, -4.0f}, CameraFraming::AimPoint({-2.0f, 0.0f, -4.0f}, -4.0f, 0.0f),
              VEC_TOLERANCE);
}

TEST(CameraFraming, FinishSideFollowsTheCurveAndTheReceiverWithTiesInTheMiddle) {
    struct Case {
        float xc, xn, xm;
        FinishSide expected;
    };
    const Case cases[] = {
        {2.0f, -3.0f, 0.0f, FinishSide::Left},    // both toward smaller x
        {-2.0f, 3.0f, 0.0f, FinishSide::Right},   // both toward greater x
        {-2.0f, 3.0f, -2.0f, FinishSide::Right},  // a curve starting straight ahead counts as right
        {0.0f, 0.0f, 2.0f, FinishSide::Middle},   // receiver in line with the thrower
        {0.0f, 0.0f, -2.0f, FinishSide::Middle},
        {2.0f, -3.0f, 2.0f, FinishSide::Middle},   // receiver left, curve straight: no left case
        {2.0f, -3.0f, 4.0f, FinishSide::Middle},   // receiver left, curve bent right
        {-2.0f, 3.0f, -4.0f, FinishSide::Middle},  // receiver right, curve bent left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xc << " " << c.xn << " " << c.xm);
        EXPECT_EQ(c.expected, CameraFraming::ChooseFinishSide(c.xc, c.xn, c.xm));
    }
}

TEST(CameraFraming, PreThrowInterpolatesByTheClampedThrowLength) {
    const glm::vec3 followPos{0.0f, 11.0f, -10.5f}, followRot{35.0f, 0.0f, 0.0f};
    const glm::vec3 prePos{0.0f, 6.0f, -4.0f}, preRot{35.0f, 0.0f, 0.0f};

    const huck::PreThrowPose half =
        CameraFraming::PreThrow(0.5f, 60.0f, 100.0f, followPos, followRot, prePos, preRot);
    EXPECT_FLOAT_EQ(80.0f, half.fov);
    ExpectVec({0.0f, 8.5f, -7.25f}, half.offset, VEC_TOLERANCE);
    EXPECT_FLOAT_EQ(35.0f, half.angles.x);

    const huck::PreThrowPose one =
        CameraFraming::PreThrow(1.0f, 60.0f, 100.0f, followPos, followRot, prePos, preRot);
    const huck::PreThrowPose twice =
        CameraFraming::PreThrow(2.0f, 60.0f, 100.0f, followPos, followRot, prePos, preRot);
    EXPECT_FLOAT_EQ(100.0f, twice.fov);
    EXPECT_EQ(one.offset, twice.offset);
    EXPECT_EQ(one.angles, twice.angles);

    // The angles interpolate per component.
    const huck::PreThrowPose turned = CameraFraming::PreThrow(
        0.25f, 60.0f, 100.0f, followPos, {20.0f, 0.0f, 0.0f}, prePos, {60.0f, 40.0f, 0.0f});
    ExpectVec({30.0f, 10.0f, 0.0f}, turned.angles, VEC_TOLERANCE);
}

TEST(CameraFraming, NlerpTakesTheShorterArcAndEndsOnTheGoal) {
    const glm::quat a = engine::Transform::FromEuler({10.0f, 0.0f, 0.0f});
    const glm::quat b = engine::Transform::FromEuler({50.0f, 0.0f, 0.0f});
    // The same orientation written with the other sign must not send the blend the long way round.
    const glm::quat mid = CameraFraming::Nlerp(a, -b, 0.5f);
    EXPECT_NEAR(30.0f, engine::Transform::ToEuler(mid).x, 0.5f);
    const glm::quat end = CameraFraming::Nlerp(a, b, 3.0f);
    EXPECT_NEAR(1.0f, std::abs(glm::dot(end, b)), 1e-6f);
}

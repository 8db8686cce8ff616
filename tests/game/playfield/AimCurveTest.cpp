/*
 * Checks the curve geometry on one fixed throw, from S to F. The ordinary curve is tested straight
 * and with a sideways bend, the hammer curve as an upward hump, and both are sampled into points
 * whose ends and spacing are compared with values worked out by hand. Distances are compared with
 * small tolerances because the points come from float arithmetic.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "game/playfield/AimCurve.hpp"

using namespace huck;

namespace {

// Distance of p from the line through a and b.
float OffLine(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    // Taking away the part of v that runs along dir leaves the part at right angles to the line. a
    // and b must differ, or normalize would divide by zero.
    const glm::vec3 dir = glm::normalize(b - a);
    const glm::vec3 v = p - a;
    return glm::length(v - dir * glm::dot(v, dir));
}

// Both ends have height 2, so the midpoint does too, and heights on the arc can be read against
// that one number.
const glm::vec3 S{-2.0f, 2.0f, 0.0f};
const glm::vec3 F{3.0f, 2.0f, 12.0f};  // |SF| = 13

}  // namespace

TEST(AimCurve, NoBendSamplesTheStraightSegmentDenserNearTheMiddle) {
    const AimCurve c = AimCurve::Ordinary(S, F, AimCurve::RightOf(S, F), 0.0f);
    std::vector<glm::vec3> points;
    c.Sample(29, points);
    ASSERT_EQ(points.size(), 29u);
    EXPECT_EQ(points.front(), S);
    EXPECT_LT(glm::distance(points.back(), F), 1e-4f);
    for (const glm::vec3& p : points) EXPECT_LT(OffLine(p, S, F), 1e-4f);
    // Of 29 points, index 14 is the middle one. Gap 0-1 therefore lies at the end and gap 14-15
    // next to the centre.
    const float endGap = glm::distance(points[0], points[1]);
    const float middleGap = glm::distance(points[14], points[15]);
    EXPECT_LT(middleGap, 0.6f * endGap);
}

TEST(AimCurve, BendMovesBothInnerPointsTowardTheEndsAndToTheThrowersRight) {
    const float d = glm::distance(S, F);
    const glm::vec3 right = AimCurve::RightOf(S, F);
    EXPECT_NEAR(glm::dot(right, glm::normalize(F - S)), 0.0f, 1e-6f);
    EXPECT_EQ(right.y, 0.0f);
    EXPECT_GT(right.x, 0.0f) << "facing mostly +z, the right hand points to +x";
    struct Case {
        float m;
        float f;
        float offsetPerLength;  // sideways offset over d
    };
    // The sideways offset is m / 25 of the length: for m = 5 it is 0.2 * 13 = 2.6. It keeps
    // growing with m, while the factor stays at 0.95 from 12 to 20, and a negative m only turns
    // the side.
    for (Case k : {Case{5.0f, 0.7025f, 0.2f}, Case{12.0f, 0.95f, 0.48f}, Case{20.0f, 0.95f, 0.8f},
                   Case{-5.0f, 0.7025f, -0.2f}, Case{100.0f / 9.0f, 0.95f, 0.4f / 0.9f}}) {
        SCOPED_TRACE(k.m);
        EXPECT_NEAR(AimCurve::InnerPointFactor(k.m), k.f, 1e-6f);
        const AimCurve c = AimCurve::Ordinary(S, F, right, k.m);
        // For m = 5 the factor is 0.7025, so each inner point lies 0.2975 of the way in from its
        // own end before the sideways shift.
        const glm::vec3 inner1 = S + (F - S) * (1.0f - k.f);
        const glm::vec3 inner2 = F + (S - F) * (1.0f - k.f);
        EXPECT_LT(glm::distance(c.control1, inner1 + right * (k.offsetPerLength * d)), 1e-4f);
        EXPECT_LT(glm::distance(c.control2, inner2 + right * (k.offsetPerLength * d)), 1e-4f);
        EXPECT_EQ(c.aimPoint.x, k.m);
        EXPECT_EQ(c.aimPoint.y, inner2.y);
        EXPECT_EQ(c.aimPoint.z, inner2.z);
    }
}

TEST(AimCurve, FeverArcIsASymmetricHumpTopping075OfItsHeightAboveTheMidpoint) {
    const float h = 15.0f;
    const AimCurve c = AimCurve::Hammer(S, F, h);
    std::vector<glm::vec3> points;
    c.Sample(29, points);
    ASSERT_EQ(points.size(), 29u);
    EXPECT_EQ(points.front(), S);
    EXPECT_LT(glm::distance(points.back(), F), 1e-4f);
    float top = -1e9f;
    for (const glm::vec3& p : points) top = std::max(top, p.y);
    // A cubic Bezier with both inner points raised by h gains (3/8 + 3/8) * h at its middle, here
    // 2 + 0.75 * 15 = 13.25. The aim point, at 17, lies above the curve.
    EXPECT_NEAR(top, 2.0f + 0.75f * h, 1e-3f);
    EXPECT_NEAR(points[14].y, top, 1e-3f);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(points[i].y, points[28 - i].y, 2e-3f);
    EXPECT_EQ(c.aimPoint.x, 0.0f);
    EXPECT_NEAR(c.aimPoint.y, 2.0f + h, 1e-5f);
}

TEST(AimCurve, SampleCountsBelowTwo) {
    const AimCurve c = AimCurve::Ordinary(S, F, AimCurve::RightOf(S, F), 3.0f);
    std::vector<glm::vec3> points;
    // One sample has no spacing to work out, so it must give just the start. Zero and negative
    // counts must add nothing.
    c.Sample(1, points);
    EXPECT_EQ(points, std::vector<glm::vec3>{S});
    points.clear();
    c.Sample(0, points);
    c.Sample(-3, points);
    EXPECT_TRUE(points.empty());
}

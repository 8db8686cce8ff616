/*
 * Checks the curve that softens a sideways drag toward a limit, and its inverse, which gives back
 * the size of the drag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/DragCurve.hpp"

using namespace huck;

TEST(DragCurve, SoftensTheDragTowardTheLimitAndInvertsBack) {
    struct Case {
        float dx;
        float softened;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{50.0f, 129.6296f}, Case{100.0f, 250.0f}, Case{200.0f, 370.3704f},
                   Case{500.0f, 462.963f}, Case{-100.0f, 250.0f}}) {
        SCOPED_TRACE(c.dx);
        EXPECT_NEAR(DragCurve::Soften(c.dx, 500.0f, 5.0f), c.softened, 1e-3f);
        // Soften drops the sign: -100 and 100 both give 250, so Invert can return only 100.
        EXPECT_NEAR(DragCurve::Invert(c.softened, 500.0f, 5.0f), std::abs(c.dx), 0.05f);
    }
    EXPECT_LE(DragCurve::Soften(1e7f, 500.0f, 5.0f), 500.0f);
    EXPECT_TRUE(std::isfinite(DragCurve::Invert(800.0f, 500.0f, 5.0f))) << "beyond the limit: the largest drag";
}

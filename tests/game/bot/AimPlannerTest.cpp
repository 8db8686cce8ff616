#include <gtest/gtest.h>

#include "game/bot/AimPlanner.hpp"

using namespace huck;

namespace {

AimSituation Straight() {
    AimSituation s;
    s.start = {0.0f, 2.0f, 0.0f};
    s.finish = {0.0f, 2.0f, 14.0f};
    return s;
}

}  // namespace

TEST(AimPlanner, OpenFieldThrowsStraight) {
    AimPlanner planner;
    const AimChoice c = planner.Choose(Straight());
    EXPECT_EQ(c.bend, 0.0f);
}

TEST(AimPlanner, BendsAroundADefenderInTheLaneToTheOpenSide) {
    AimPlanner planner;
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        AimSituation s = Straight();
        s.hazards.push_back({{0.6f * side, 0.0f, 7.0f}, {0.0f, 0.0f, 0.0f}, 0.6f});
        EXPECT_LT(planner.Clearance(s, 0.0f), 0.5f);
        const AimChoice c = planner.Choose(s);
        EXPECT_GT(c.clearance, 1.0f);
        // A positive bend bows the line to the thrower's right (+x here): away from a defender on the left.
        EXPECT_LT(c.bend * side, 0.0f) << c.bend;
    }
}

TEST(AimPlanner, KeepsClearOfWhereAMovingDefenderIsHeading) {
    AimPlanner planner;
    AimSituation s = Straight();
    // Standing off to the right now, running left across the lane at the time the disc passes.
    s.hazards.push_back({{3.5f, 0.0f, 7.0f}, {-8.0f, 0.0f, 0.0f}, 0.6f});
    const AimChoice c = planner.Choose(s);
    EXPECT_GT(c.clearance, 0.5f);
    EXPECT_GT(planner.Clearance(s, c.bend), planner.Clearance(s, 0.0f));
}

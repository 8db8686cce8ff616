#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/bot/AimPlanner.hpp"
#include "support/RecordedAims.hpp"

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

namespace {

std::vector<huck_test::RecordedAim> Recorded() {
    return huck_test::LoadRecordedAims(std::string(HUCK_TEST_DIR) + "/game/bot/recorded_aims.txt");
}

// Variations on a recorded situation that put the quick search's bounds to the test: defenders
// drawn onto the line, faster and slower ones, shuttles wide and narrow, an early or late release.
std::vector<AimSituation> Variations(const AimSituation& base, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<AimSituation> out;
    for (int v = 0; v < 3; ++v) {
        AimSituation s = base;
        s.releaseDelay = v == 0 ? 0.0f : base.releaseDelay * (0.5f + 2.0f * unit(random));
        for (AimHazard& h : s.hazards) {
            const float along = unit(random);
            const glm::vec3 onLine = s.start + (s.finish - s.start) * along;
            h.position.x = onLine.x + (unit(random) - 0.5f) * 6.0f;
            h.position.z = onLine.z + (unit(random) - 0.5f) * 4.0f;
            h.velocity = {(unit(random) - 0.5f) * 16.0f, 0.0f, (unit(random) - 0.5f) * 8.0f};
            h.shuttles = unit(random) < 0.3f;
            h.shuttleMinX = h.position.x - 4.0f * unit(random);
            h.shuttleMaxX = v == 2 ? h.shuttleMinX : h.position.x + 4.0f * unit(random);
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace

// The quick search skips hazards and candidates by bounds; every choice and gap must come out as the
// plain search's to the bit.
TEST(AimPlanner, QuickSearchAnswersAsThePlainOne) {
    AimPlanner planner;
    const std::vector<huck_test::RecordedAim> recorded = Recorded();
    ASSERT_GE(recorded.size(), 40u);
    std::mt19937 random(5);
    int situations = 0;
    int bent = 0;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const AimSituation& played = recorded[i].situation;
        {
            // The recording holds what the bot chose in play.
            SCOPED_TRACE("recorded " + std::to_string(i));
            const AimChoice plain = planner.ChoosePlainly(played);
            EXPECT_EQ(plain.bend, recorded[i].choice.bend);
            EXPECT_EQ(plain.clearance, recorded[i].choice.clearance);
            for (float bend : {-30.0f, -17.0f, -6.0f, 0.0f, 3.0f, 11.0f, 24.0f})
                EXPECT_EQ(planner.Clearance(played, bend), planner.ClearancePlainly(played, bend)) << bend;
        }
        std::vector<AimSituation> cases = Variations(played, random);
        cases.insert(cases.begin(), played);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            SCOPED_TRACE("recorded " + std::to_string(i) + " variation " + std::to_string(c));
            const AimChoice plain = planner.ChoosePlainly(cases[c]);
            const AimChoice quick = planner.Choose(cases[c]);
            EXPECT_EQ(quick.bend, plain.bend);
            EXPECT_EQ(quick.clearance, plain.clearance);
            ++situations;
            if (plain.bend != 0.0f) ++bent;
        }
    }
    // The cases are no use unless many of them call for a bend.
    EXPECT_GT(bent, situations / 4) << bent << " of " << situations;
}

// Odd situations: no hazards, a lone sample point, hazards at infinity or with a velocity of NaN, a
// disc too slow to matter.
TEST(AimPlanner, QuickSearchAnswersAsThePlainOneInOddSituations) {
    AimPlanner planner;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<AimSituation> cases;
    cases.push_back(Straight());
    AimSituation s = Straight();
    s.vertexCount = 1;
    s.hazards.push_back({{0.3f, 0.0f, 7.0f}, {0.0f, 0.0f, 0.0f}, 0.6f});
    cases.push_back(s);
    s.vertexCount = 2;
    cases.push_back(s);
    s = Straight();
    s.hazards.push_back({{0.3f, 0.0f, 7.0f}, {0.0f, 0.0f, 0.0f}, 0.6f});
    s.hazards.push_back({{inf, 0.0f, 7.0f}, {0.0f, 0.0f, 0.0f}, 0.6f});
    cases.push_back(s);
    s.hazards.back() = {{-0.4f, 0.0f, 9.0f}, {nan, 0.0f, 1.0f}, 0.6f};
    cases.push_back(s);
    s.hazards.back() = {{-0.4f, 0.0f, 9.0f}, {3.0f, 0.0f, 1.0f}, 0.6f, true, -inf, 2.0f};
    cases.push_back(s);
    s.hazards.back() = {{-0.4f, 0.0f, 9.0f}, {3.0f, 0.0f, 1.0f}, 0.6f, true, -2.0f, 2.0f};
    s.discSpeed = 0.0f;
    s.releaseDelay = -1.0f;
    cases.push_back(s);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        const AimChoice plain = planner.ChoosePlainly(cases[c]);
        const AimChoice quick = planner.Choose(cases[c]);
        EXPECT_EQ(quick.bend, plain.bend);
        if (std::isnan(plain.clearance))
            EXPECT_TRUE(std::isnan(quick.clearance));
        else
            EXPECT_EQ(quick.clearance, plain.clearance);
    }
}

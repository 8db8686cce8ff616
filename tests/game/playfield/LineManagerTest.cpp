/*
 * Checks the point lists that `line` builds for aiming and for the fever arc. The fixture builds a
 * zigzag level, runs one frame and sets zone 2, so teammates 2 and 3 are the ends of the aiming
 * curve. The tests write the bend or the zone into `data`, call `line`, and read back its points,
 * renderer and material. Expected ends are figure positions raised by `yOffset`, and the aiming
 * curve is compared point by point with one sampled directly from AimCurve.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "game/playfield/AimCurve.hpp"
#include "support/ThrowField.hpp"

using namespace huck;

namespace {

class LineManagerTest : public huck_test::ThrowField {
protected:
    void SetUp() override {
        ThrowField::SetUp();
        BuildZigZagLevel();
        hub->Step();
        data->CurrentZoneIndex = 2;
    }
    glm::vec3 Raised(const engine::Transform& t) const { return t.position() + glm::vec3(0.0f, line->yOffset, 0.0f); }
};

}  // namespace

TEST_F(LineManagerTest, AimFollowsTheBendFromRaisedFiguresAndRendersEveryPoint) {
    const glm::vec3 S = Raised(teammates[2]->transform());
    const glm::vec3 F = Raised(teammates[3]->transform());
    for (float m : {0.0f, 5.0f, -12.0f, 20.0f}) {
        SCOPED_TRACE(m);
        data->lineXModifier = m;
        line->StartAiming();  // the first update runs at once
        ASSERT_EQ(line->PointList().size(), 29u);
        EXPECT_EQ(line->lineRenderer->positions(), line->PointList());
        EXPECT_EQ(line->PointList().front(), S);
        EXPECT_LT(glm::distance(line->PointList().back(), F), 1e-4f);
        EXPECT_EQ(line->MiddlePointPosition().x, m) << "the aim point's x is the bend itself";
        // The line matches the plain construction from the start marker's right hand.
        EXPECT_LT(glm::distance(line->startPoint->right(), AimCurve::RightOf(S, F)), 1e-5f);
        std::vector<glm::vec3> expected;
        AimCurve::Ordinary(S, F, AimCurve::RightOf(S, F), m).Sample(29, expected);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(glm::distance(line->PointList()[i], expected[i]), 1e-4f);
    }
    // The routine rebuilds every frame from the current bend.
    data->lineXModifier = 8.0f;
    // No call to StartAiming comes in between, so the new bend can reach the aim point only
    // through the running routine.
    hub->Step();
    EXPECT_EQ(line->MiddlePointPosition().x, 8.0f);

    line->StopAiming();
    EXPECT_TRUE(line->PointList().empty());
    EXPECT_EQ(line->lineRenderer->positionCount(), 0);
    hub->Step();
    EXPECT_TRUE(line->PointList().empty()) << "no routine runs after StopAiming";
}

TEST_F(LineManagerTest, TextureOffsetRestartsWithEveryAimAndScrollsPerUpdate) {
    line->materialOffsetSpeed = 0.2f;
    line->StartAiming();
    hub->Step(3);
    // Four updates have run: one inside StartAiming and one in each of the three frames, so 4 *
    // 0.2 = 0.8. The second StartAiming goes back to zero and updates once, which leaves 0.2.
    EXPECT_NEAR(line->lineMaterial->mainTextureOffset.x, 0.8f, 1e-5f);
    line->StartAiming();
    EXPECT_NEAR(line->lineMaterial->mainTextureOffset.x, 0.2f, 1e-5f);
    EXPECT_EQ(line->lineMaterial->mainTextureOffset.y, 0.0f);
}

TEST_F(LineManagerTest, FeverArcJoinsTheRaisedHandsOfTheReachedTeammate) {
    struct Case {
        int zone;
        int receiver;
        float height;
    };
    for (Case c : {Case{2, 5, 30.0f}, Case{7, 9, 15.0f}, Case{8, 9, 5.0f}}) {
        SCOPED_TRACE(c.zone);
        data->CurrentZoneIndex = c.zone;
        // A bend left over from aiming must not skew the arc, so a non-zero value is planted here
        // and has to be zero after the call.
        data->lineXModifier = 7.0f;
        line->UpdateLineHammer();
        EXPECT_EQ(data->lineXModifier, 0.0f);
        const glm::vec3 S = Raised(*teammates[c.zone]->AttachPosition());
        const glm::vec3 F = Raised(*teammates[c.receiver]->AttachPosition());
        const auto& points = line->PointList();
        ASSERT_EQ(points.size(), 29u);
        EXPECT_LT(glm::distance(points.front(), S), 1e-5f);
        EXPECT_LT(glm::distance(points.back(), F), 1e-4f);
        float top = -1e9f;
        for (const glm::vec3& p : points) top = std::max(top, p.y);
        // The arc peaks at three quarters of its height above the mean of the two hands: for
        // height 30 that is 22.5 above the mean.
        EXPECT_NEAR(top, (S.y + F.y) * 0.5f + 0.75f * c.height, 1e-3f);
        EXPECT_EQ(line->MiddlePointPosition().x, 0.0f);
    }
}

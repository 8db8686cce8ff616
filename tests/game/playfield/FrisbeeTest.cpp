/*
 * Throws the disc through small built scenes and checks its flight, catch, interception, bounce,
 * risk-zone reward and fever behaviour. Most tests describe a layout, open it through the fixture,
 * aim and release, then step until the disc lands or the round ends, and read the result from the
 * shared game data. Every expected zone is counted from the zone where the scene starts. Tests
 * that compare several layouts rebuild the scene for each one, while the speed test lets one scene
 * run on from catch to catch.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "support/TempDataFolder.hpp"
#include "support/ThrowScene.hpp"

using namespace huck;
using huck_test::ThrowScene;

namespace {

// Expected zones are written as offsets from this one: an ordinary catch ends at THROWER + 1, a
// fever catch at THROWER + 3.
constexpr int THROWER = ThrowScene::START_ZONE;

class FrisbeeTest : public huck_test::TempDataFolder {
protected:
    // The scene was built on the fixture's services, so it has to go before the base class tears
    // down.
    void TearDown() override {
        s.reset();
        TempDataFolder::TearDown();
    }
    // The ASSERT in here leaves only this helper, not the calling test; the test goes on after a
    // failed start.
    void Open(const huck_test::ThrowLayout& layout) {
        s.emplace(*services, layout);
        s->Start();
        ASSERT_TRUE(s->data->isPlaying);
    }
    engine::Rigidbody& body() { return *s->disc()._rigidbody; }
    long steps() const { return s->scene.time().physicsStepCount; }

    // The disc's speed in world units per game second over `count` physics steps from now: the
    // way covered step by step (the disc may turn back at a point it overshot).
    float MeasureSpeed(int count, float stepSeconds) {
        // The distance is summed step by step, because the straight line between the end points
        // would come out too short if the disc turned back.
        float way = 0.0f;
        int measured = 0;
        // The cap of ten frames per wanted step ends the loop even if physics stops advancing.
        for (int frame = 0; frame < 10 * count && measured < count; ++frame) {
            const glm::vec3 p0 = body().position();
            const long n0 = steps();
            s->Step();
            // A frame may run no physics step or several. Only frames with exactly one step count,
            // so that distance and time stay matched.
            if (steps() == n0 + 1) {
                way += glm::distance(body().position(), p0);
                ++measured;
            }
        }
        // Divides by the steps really measured, which can be fewer than count when the frame cap
        // was reached.
        return way / (static_cast<float>(measured) * stepSeconds);
    }

    // Optional so that a test can drop the scene and open another one with a different layout.
    std::optional<ThrowScene> s;
};

}  // namespace

TEST(FrisbeeFlight, SpeedFactorAndArrivalToleranceFollowTheThrowLength) {
    struct Case {
        float c;
        float speedFactor;
        float tolerance;
    };
    // The tolerance runs in a straight line from 3.5 at c = 0 to 0.35 at c = 1: at 0.4 it is 3.5 -
    // 0.4 * 3.15 = 2.24. The speed factor does not: 0.3 and 0.4 fit 0.4 + 0.6c, but 0.5 already
    // gives the full 1. A c of 2 gives the same values as 1.
    for (Case k : {Case{0.0f, 0.0f, 3.5f}, Case{0.2f, 0.2f, 2.87f}, Case{0.3f, 0.58f, 2.555f}, Case{0.4f, 0.64f, 2.24f},
                   Case{0.5f, 1.0f, 1.925f}, Case{1.0f, 1.0f, 0.35f}, Case{2.0f, 1.0f, 0.35f}}) {
        SCOPED_TRACE(k.c);
        EXPECT_NEAR(Frisbee::SpeedFactor(k.c), k.speedFactor, 1e-6f);
        EXPECT_NEAR(Frisbee::ArrivalTolerance(k.c, 0.35f), k.tolerance, 1e-5f);
    }
}

TEST_F(FrisbeeTest, FliesAtTheDiscSpeedTimesTheFactorWhateverTheTimeScaleAndLandsInTheReceiversHand) {
    Open(huck_test::StraightLayout());
    struct Case {
        float c;
        float timeScale;
        float speed;
    };
    // All cases play on in one scene, each throw starting from the zone that caught the last one,
    // so the expected zone climbs by one per case.
    int zone = THROWER;
    // The expected speed is 30 times the speed factor: c = 0.4 has the factor 0.64 and gives 19.2,
    // c = 0.2 gives 6. The last case repeats full speed at quarter time, and the speed per game
    // second must not change.
    for (Case k : {Case{1.0f, 1.0f, 30.0f}, Case{0.5f, 1.0f, 30.0f}, Case{0.4f, 1.0f, 19.2f}, Case{0.2f, 1.0f, 6.0f},
                   Case{1.0f, 0.25f, 30.0f}}) {
        SCOPED_TRACE(k.c);
        s->camera->speedModifierCoeff = k.c;
        s->AimAndRelease(0.0f);
        // Normal time is restored first, so that the scale written on the next lines is the one
        // that stands during the flight.
        s->data->slowMotionManager->NormalTime();
        s->scene.time().timeScale = k.timeScale;
        // The physics step shrinks along with the time scale: at 0.25 it is 0.005 game seconds,
        // the same value MeasureSpeed gets below.
        s->scene.time().fixedDeltaTime = 0.02f * k.timeScale;
        // The release does not have to start the flight at once, so this waits up to ten frames
        // for the throw.
        s->runner->StepUntil([&] { return steps() > 0 && s->disc().isThrowed; }, 10);
        s->Step(3);  // past the climb from the hand to the line
        const float measured = MeasureSpeed(10, 0.02f * k.timeScale);
        EXPECT_NEAR(measured, k.speed, 0.02f * k.speed);
        s->FlyOut(60.0);
        ++zone;
        ASSERT_EQ(s->data->CurrentZoneIndex, zone);
        Stickman* receiver = s->TeammateOfZone(zone);
        // A caught disc hangs on the hand's attach point with no offset of its own, and physics no
        // longer drives it: the body is kinematic and the collider is off.
        EXPECT_EQ(s->disc().transform().parent(), receiver->AttachPosition());
        EXPECT_EQ(s->disc().transform().localPosition(), glm::vec3(0.0f));
        EXPECT_TRUE(receiver->hasFrisbeeAttached);
        EXPECT_TRUE(body().isKinematic);
        EXPECT_FALSE(s->disc()._collider->enabled());
        EXPECT_FALSE(s->disc().trails->activeSelf());
        // The scene carries on into the next case, so this case's time scale must not leak into
        // its aiming.
        s->data->slowMotionManager->NormalTime();
    }
}

TEST_F(FrisbeeTest, ThrowStartWhileFlyingLeavesTheFlightAlone) {
    Open(huck_test::StraightLayout());
    s->AimAndRelease(0.0f);
    s->Step(5);
    const glm::vec3 before = body().position();
    // These points lead back from z = 45 to z = 10. If the running flight accepted them, the
    // disc's z would fall and the check below would fail with it.
    s->disc().MoveFrisbee(2, {glm::vec3(20.0f, 2.0f, 45.0f), glm::vec3(20.0f, 2.0f, 10.0f)});
    s->Step(5);
    EXPECT_GT(body().position().z, before.z) << "still flying toward the receiver";
    s->FlyOut();
    EXPECT_EQ(s->data->CurrentZoneIndex, THROWER + 1);
}

TEST_F(FrisbeeTest, RiskyPassGivesOneWordOneTapAndOneGaugeIncrement) {
    huck_test::ThrowLayout layout = huck_test::StraightLayout(30.0f);  // points wider apart than a step
    layout.opponents.push_back({1.3f, 0.0f, 105.0f});  // beside the lane: inside the risk zone, clear of the body
    Open(layout);
    // Taps are compared with a count taken before the throw, so earlier ones do not matter.
    const int taps = s->haptics().PlayedCount(engine::HapticPattern::LightImpact);
    Stickman* defender = nullptr;
    for (Stickman* figure : s->scene.FindObjectsOfType<Stickman>())
        if (figure->gameObject().CompareTag(GameData::OpponentTag)) defender = figure;
    ASSERT_NE(defender, nullptr);
    s->AimAndRelease(0.0f);
    s->runner->StepUntil([&] { return defender->isDiving; }, 200);
    EXPECT_TRUE(defender->isDiving) << "the zone's owner dives as the disc comes in";
    // No word yet at the moment of the dive: the reward comes when the disc leaves the risk zone,
    // not when it enters.
    EXPECT_TRUE(s->data->CurrentPerfectWords.empty());
    s->runner->StepUntil([&] { return !s->data->CurrentPerfectWords.empty(); }, 200);
    ASSERT_EQ(s->data->CurrentPerfectWords.size(), 1u);
    EXPECT_TRUE(s->data->isPlaying);
    // One risky pass is worth 0.1 on the gauge, read here before the catch adds its share.
    EXPECT_NEAR(s->data->FeverProgression, 0.1f, 1e-6f);
    EXPECT_EQ(s->haptics().PlayedCount(engine::HapticPattern::LightImpact), taps + 1);
    // The word rose from the risk zone's centre.
    const glm::vec3 word = s->data->CurrentPerfectWords[0]->transform().position();
    EXPECT_NEAR(word.x, 1.3f, 1e-4f);
    EXPECT_NEAR(word.y, huck_test::RISK_HEIGHT + 5.0f, 1e-4f);
    // The risk-zone flash played.
    for (auto& flash : s->disc().feverGainEmissions) EXPECT_TRUE(flash->isPlaying());
    s->FlyOut();
    EXPECT_EQ(s->data->CurrentZoneIndex, THROWER + 1);
    EXPECT_EQ(s->data->CurrentPerfectWords.size(), 1u);
    // The pass gave 0.1 and the catch adds 0.2. The tolerance leaves room for the gauge's decay
    // during the remaining frames.
    EXPECT_NEAR(s->data->FeverProgression, 0.3f, 0.01f);
}

// A lost round's disc may still bounce in and out of a risk zone, each exit a word, a tap and a gauge
// increment as in play; the revived round must not start from that gauge (before, it could start full
// and make its first throw a fever throw).
TEST_F(FrisbeeTest, ARiskZoneLeftAfterTheRoundIsLostLeavesTheRevivedRoundAnEmptyGauge) {
    huck_test::ThrowLayout layout = huck_test::StraightLayout(30.0f);
    layout.opponents.push_back({1.3f, 0.0f, 105.0f});
    Open(layout);
    engine::SphereCollider* risk = nullptr;
    for (Stickman* figure : s->scene.FindObjectsOfType<Stickman>())
        if (figure->gameObject().CompareTag(GameData::OpponentTag))
            risk = figure->gameObject().GetComponentInChildren<engine::SphereCollider>();
    ASSERT_NE(risk, nullptr);
    // The round is ended directly, without a throw, so what fills the gauge below is the series of
    // exits alone.
    s->core->GameOver();
    ASSERT_FALSE(s->data->isPlaying);
    // The exit handler is called by hand instead of waiting for real bounces. Twelve exits at 0.1
    // each come to 1.2, enough to pass the full mark of 1 even with a little decay.
    for (int bounce = 0; bounce < 12; ++bounce) s->disc().OnTriggerExit(*risk);
    s->Step();
    EXPECT_GE(s->data->FeverProgression, 1.0f);
    EXPECT_FALSE(s->data->CurrentPerfectWords.empty());

    s->core->Revive();
    s->Step();
    ASSERT_TRUE(s->data->isPlaying);
    // An exact comparison: the revived round has to start from zero, not from a small remainder.
    EXPECT_EQ(s->data->FeverProgression, 0.0f);
    EXPECT_FALSE(s->data->IsFeverThrowReady());
}

TEST_F(FrisbeeTest, DefenderInTheLaneInterceptsTheDisc) {
    huck_test::ThrowLayout layout = huck_test::StraightLayout();
    // Standing on x = 0, this defender is right on the straight lane, unlike the one at x = 1.3 in
    // the risk-zone tests.
    layout.opponents.push_back({0.0f, 0.0f, 52.0f});
    Open(layout);
    const int heavy = s->haptics().PlayedCount(engine::HapticPattern::HeavyImpact);
    s->AimAndRelease(0.0f);
    s->FlyOut();
    EXPECT_FALSE(s->data->isPlaying);
    EXPECT_FALSE(s->data->CanAim);
    EXPECT_FALSE(s->disc().isThrowed);
    EXPECT_EQ(s->haptics().PlayedCount(engine::HapticPattern::HeavyImpact), heavy + 1);
    // The disc's parent is the attach point, so the figure that caught it is looked up one level
    // higher.
    EXPECT_EQ(s->disc().transform().parent()->gameObject().transform().parent()->gameObject().name, "opponent");
    // An interception does not move play forward: the current zone is still the thrower's.
    EXPECT_EQ(s->data->CurrentZoneIndex, THROWER);
}

TEST_F(FrisbeeTest, ObstacleBounceGrowsWithTheDistanceFlown) {
    float bounce[2] = {0.0f, 0.0f};
    float flown[2] = {0.0f, 0.0f};
    // The two runs differ only in where the obstacle stands, 6 units further away in the second.
    const float obstacleZ[2] = {50.0f, 56.0f};
    for (int i = 0; i < 2; ++i) {
        huck_test::ThrowLayout layout = huck_test::StraightLayout();
        layout.obstacles.push_back({0.0f, 0.0f, obstacleZ[i]});
        s.reset();
        Open(layout);
        s->AimAndRelease(0.0f);
        // Stepping stops in the frame that ends the round, so the velocity is read right after the
        // bounce, before gravity has changed it much.
        s->runner->StepUntil([&] { return !s->data->isPlaying; }, 300);
        ASSERT_FALSE(s->data->isPlaying) << "the obstacle ends the round";
        flown[i] = glm::length(s->disc().movementVector);
        bounce[i] = glm::length(body().velocity());
        // The speed after the bounce should match the length of the movement vector within 5
        // percent.
        EXPECT_NEAR(bounce[i], flown[i], 0.05f * flown[i]);
        EXPECT_TRUE(body().useGravity);
        EXPECT_FALSE(body().isKinematic);
        EXPECT_FALSE(s->disc().rotationCoroutine) << "the spin stops";
    }
    // The obstacles are 6 units apart; asking for a difference of only 4 leaves room for the steps
    // in which contact is found.
    EXPECT_GT(flown[1], flown[0] + 4.0f);
    EXPECT_GT(bounce[1], bounce[0] + 4.0f);
}

TEST_F(FrisbeeTest, FeverThrowTouchesNothingKeepsItsTiltAndBurnsTheFeverTrail) {
    huck_test::ThrowLayout layout = huck_test::StraightLayout();
    // Defenders and a block where the ordinary line would pass, and one crowding the thrower's hand.
    layout.opponents.push_back({0.0f, 0.0f, 52.0f});
    layout.opponents.push_back({0.6f, 0.0f, 46.0f});
    layout.obstacles.push_back({0.0f, 0.0f, 70.0f});
    Open(layout);
    Stickman* thrower = s->TeammateOfZone(THROWER);
    // A clear tilt is set on the hand so that the rotation check after the release has something
    // to compare.
    const glm::quat tilt = engine::Transform::FromEuler({10.0f, 0.0f, 20.0f});
    thrower->AttachPosition()->SetLocalRotation(tilt);
    // Attached again after the hand was turned, so that the disc sits in the tilted hand before
    // the throw.
    s->disc().AttachToStickman(*thrower);
    // The gauge must be full before the release, since that is what makes this a fever throw.
    s->data->FeverProgression = 1.0f;
    s->AimAndRelease(0.0f);
    EXPECT_LT(glm::distance(glm::eulerAngles(s->disc().transform().rotation()), glm::eulerAngles(s->releaseRotation)),
              1e-3f)
        << "the hand's tilt at release";
    // Proves that the release rotation was really tilted; two untilted rotations would have passed
    // the check above as well.
    EXPECT_GT(glm::angle(s->releaseRotation), 0.1f);
    // With its collider off the disc can pass the two defenders and the block that stand in its
    // way.
    EXPECT_FALSE(s->disc()._collider->enabled());
    EXPECT_FALSE(s->disc().trails->activeSelf());
    ASSERT_FALSE(s->disc().feverEmissions.empty());
    for (std::size_t i = 0; i < s->disc().feverEmissions.size(); ++i) {
        // During a fever throw the emitters run at their full stored rates, against 60 percent
        // while the throw is only due.
        EXPECT_EQ(s->disc().feverEmissions[i]->rateOverTime, s->disc().feverEmissionRatesOverTime[i]);
        EXPECT_EQ(s->disc().feverEmissions[i]->rateOverDistance, s->disc().feverEmissionRatesOverDistance[i]);
    }
    s->FlyOut();
    EXPECT_TRUE(s->data->isPlaying);
    EXPECT_TRUE(s->data->CurrentPerfectWords.empty());
    // An ordinary throw moves play on by one zone, this one by three.
    EXPECT_EQ(s->data->CurrentZoneIndex, THROWER + 3) << "the fever reach";
    // Caught: the gauge starts again from the catch, and the fever trail goes dark.
    EXPECT_NEAR(s->data->FeverProgression, 0.2f, 0.01f) << "less the decay of the frames since";
    for (auto& e : s->disc().feverEmissions) EXPECT_EQ(e->rateOverTime, 0.0f);
}

TEST_F(FrisbeeTest, FeverTrailShowsSixtyPercentWhileAFeverThrowIsDue) {
    Open(huck_test::StraightLayout());
    Frisbee& disc = s->disc();
    for (auto& e : disc.feverEmissions) EXPECT_EQ(e->rateOverTime, 0.0f) << "dark while the gauge fills";
    s->data->FeverProgression = 1.0f;
    // Called directly after filling the gauge, so the rates can be checked without running a frame
    // in which the gauge would decay.
    disc.UpdateFeverProgressive();
    for (std::size_t i = 0; i < disc.feverEmissions.size(); ++i)
        EXPECT_FLOAT_EQ(disc.feverEmissions[i]->rateOverTime, 0.6f * disc.feverEmissionRatesOverTime[i]);
    // A factor of zero must silence the emission over distance too, not just the emission over
    // time checked above.
    disc.UpdateFever(0.0f);
    for (auto& e : disc.feverEmissions) EXPECT_EQ(e->rateOverDistance, 0.0f);
}

TEST_F(FrisbeeTest, FinishThrowReceiverDivesOnlyForAWideGapAndTheDiscBendsToHisHand) {
    struct Case {
        float receiverX;
        bool dives;
    };
    // Gaps of 4 on either side call for a dive and a gap of 2 does not, so the limit lies
    // somewhere between them.
    for (Case c : {Case{4.0f, true}, Case{-4.0f, true}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.receiverX);
        huck_test::ThrowLayout layout = huck_test::StraightLayout();
        layout.teammates[9].x = c.receiverX;
        s.reset();
        Open(layout);
        // Moving the index to zone 8 makes the next throw the one into the last zone, which the
        // ASSERT below confirms before the flight starts.
        s->data->CurrentZoneIndex = 8;
        Stickman* thrower = s->TeammateOfZone(8);
        Stickman* receiver = s->TeammateOfZone(9);
        s->disc().AttachToStickman(*thrower);
        ASSERT_TRUE(s->data->IsFinishThrow());
        // His hand reaches across the centre line, to the side away from the last point, so a bend
        // toward it cannot be the turn toward that point.
        const float handX = c.receiverX > 0.0f ? -1.0f : 1.0f;
        receiver->AttachPosition()->SetPosition({handX, 1.4f, 134.5f});
        // Down the centre line, then over to the receiver: |disc x| is 0 when he comes within reach.
        std::vector<glm::vec3> points;
        // Steps of 0.7 from z = 120 give 21 points, the last at about z = 134; the next would be
        // 134.7, beyond the limit. The point added after the loop leads over to the receiver.
        for (float z = 120.0f; z <= 134.51f; z += 0.7f) points.push_back({0.0f, 2.0f, z});
        points.push_back(receiver->transform().position() + glm::vec3(0.0f, 2.0f, 0.0f));
        s->disc().MoveFrisbee(static_cast<std::int32_t>(points.size()), points);
        float towardHand = 0.0f;  // the furthest the disc left the line toward the hand
        // Ends with the catch or with a lost round, whichever comes first.
        while (s->disc().isThrowed && s->data->isPlaying) {
            s->Step();
            const glm::vec3 p = body().position();
            if (p.z < 123.0f) {
                continue;  // still climbing from the hand to the line
            }
            if (p.z < 131.5f) {
                EXPECT_NEAR(p.x, 0.0f, 1e-4f) << "on the line until the receiver is near";
            }
            // Multiplying by handX, which is 1 or -1, makes movement toward the hand positive on
            // both sides: x = -0.3 with the hand at -1 counts as 0.3.
            towardHand = std::max(towardHand, p.x * handX);
        }
        EXPECT_EQ(receiver->isDiving, c.dives);
        EXPECT_GT(towardHand, 0.1f) << "bent toward the hand";
        // The bend must still end in a catch; reaching zone 9 shows that the round was not lost on
        // the way.
        EXPECT_EQ(s->data->CurrentZoneIndex, 9);
    }
}

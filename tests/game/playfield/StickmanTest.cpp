// The stick figure's movement routines, its guards and its contact rule, on the shipped figure.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/device/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/PlayfieldFixture.hpp"

using namespace huck;
using huck_test::HasTrigger;
using huck_test::PlayfieldTest;

namespace {

class StickmanTest : public PlayfieldTest {
protected:
    void SetUp() override {
        PlayfieldTest::SetUp();
        data->LevelEnvironment = engine::Template();
    }

    // A disc standing at `position`, as the hub's current disc.
    Frisbee& PlaceDisc(const glm::vec3& position) {
        engine::GameObject& go = scene().CreateGameObject("Frisbee");
        go.transform().SetPosition(position);
        Frisbee& disc = go.AddComponent<Frisbee>();
        data->CurrentFrisbee = &disc;
        return disc;
    }

    // Seeds the scene's random source so that its next draw is at most 0.5 (moving left) or above.
    void NextDrawMovesRight(bool right) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if ((probe.Value() > 0.5f) == right) {
                scene().random().Seed(seed);
                return;
            }
        }
    }
};

// Counts the contacts that meet the take-away rule: an opponent touching this teammate while he holds the
// disc.
struct TakeAwayProbe final : engine::Component {
    int takeAways = 0;
    void OnCollisionEnter(const engine::Collision& c) override {
        const Stickman* self = GetComponent<Stickman>();
        if (self && self->hasFrisbeeAttached && c.gameObject &&
            c.gameObject->CompareTag(GameData::OpponentTag))
            ++takeAways;
    }
};

}  // namespace

TEST_F(StickmanTest, SideStepperShuttlesFourAndAHalfEachWayWithAShortPauseAtEachTurn) {
    Stickman& s = SpawnFigure(true, {1.0f, 0.0f, 10.0f});
    Step(1);
    s.SideStepRight();
    EXPECT_TRUE(HasTrigger(s, s.sideStepRight));
    struct Sample {
        double t;
        float x;
    };
    std::vector<Sample> samples;
    const double t0 = scene().time().time;
    for (int i = 0; i < 6 * 60; ++i) {
        Step(1);
        samples.push_back({scene().time().time - t0, s.BodyPosition().x - 1.0f});
        EXPECT_NEAR(s.BodyPosition().z, 10.0f, 1e-4f);
    }
    // Speed 4.5 to the right first.
    EXPECT_NEAR(samples[29].x, 4.5f * static_cast<float>(samples[29].t), 0.08f);
    // Turning points: where the motion stops and reverses.
    std::vector<Sample> turns;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const float before = samples[i].x - samples[i - 1].x, after = samples[i + 1].x - samples[i].x;
        if (before != 0.0f && after == 0.0f) turns.push_back(samples[i]);
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_GE(turns[0].x, 4.5f);
    EXPECT_LT(turns[0].x, 4.5f + 4.5f / 60.0f + 1e-3f);
    EXPECT_LE(turns[1].x, -4.5f);  // all the way back through the start
    EXPECT_GT(turns[1].x, -4.5f - 4.5f / 60.0f - 1e-3f);
    EXPECT_GE(turns[2].x, 4.5f);
    // The pause at the first turn: 0.1 s of game time and one more frame.
    std::size_t still = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].x != turns[0].x) continue;
        while (i + still < samples.size() && samples[i + still].x == turns[0].x) ++still;
        break;
    }
    EXPECT_GE(still, 6u);
    EXPECT_LE(still, 9u);
    EXPECT_FALSE(s.isRunning);  // side-stepping is not running
    EXPECT_FALSE(s._rigidbody->isKinematic);
    s.StopRunning();
    EXPECT_TRUE(s._rigidbody->isKinematic);
}

TEST_F(StickmanTest, DefenderTurnsOnlyAfterPassingBesideAndBehindTheThrower) {
    for (bool right : {false, true}) {
        Stickman& thrower = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
        Stickman& defender = SpawnFigure(true, {right ? 2.0f : -2.0f, 0.0f, 2.5f});
        Step(1);
        defender.runToTarget = &thrower.transform();
        NextDrawMovesRight(right);
        defender.StartDefence();
        EXPECT_TRUE(HasTrigger(defender, right ? defender.sideStepRight : defender.sideStepLeft));
        EXPECT_TRUE(defender.isRunning);
        const float radius = glm::length(defender.BodyPosition());
        auto angle = [&] {
            const glm::vec3 p = defender.BodyPosition();
            return std::atan2(p.x, p.z);  // 0 in front, positive toward +x
        };
        float last = angle();
        float lastDelta = 0.0f;
        glm::vec3 lastMoved = defender.BodyPosition();  // where the last step in the old direction ended
        int reversals = 0;
        for (int i = 0; i < 12 * 60 && reversals < 2; ++i) {
            Step(1);
            const float a = angle();
            const float delta = a - last;
            if (delta != 0.0f) {
                if (lastDelta != 0.0f && (delta > 0.0f) != (lastDelta > 0.0f)) {
                    // Turned back: it had passed beside and behind the thrower on the side it moved to.
                    EXPECT_LT(lastMoved.z, 0.0f);
                    EXPECT_EQ(lastMoved.x > 0.0f, lastDelta > 0.0f);
                    ++reversals;
                }
                lastDelta = delta;
                lastMoved = defender.BodyPosition();
            }
            last = a;
            EXPECT_NEAR(glm::length(defender.BodyPosition()), radius, 0.02f);
            // It keeps facing the thrower.
            const glm::vec3 toThrower = glm::normalize(-defender.BodyPosition());
            EXPECT_GT(glm::dot(defender.transform().forward(), toThrower), 0.999f);
        }
        EXPECT_EQ(reversals, 2);
        // 40 degrees per second: the first sweep right covers the angle from the start to behind.
        scene().Destroy(thrower.gameObject());
        scene().Destroy(defender.gameObject());
        Step(1);
    }
}

TEST_F(StickmanTest, RunnerChasesTheThrowerAndDefendsOnceWithinItsRadius) {
    Stickman& thrower = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
    Stickman& runner = SpawnFigure(true, {1.0f, 0.0f, 12.0f});
    Level& level = scene().CreateGameObject("Level").AddComponent<Level>();
    Zone& zone = scene().CreateGameObject("Zone").AddComponent<Zone>();
    zone.stickman = &thrower;
    level.zones = {engine::Ref<Zone>(&zone)};
    data->currentLevel = &level;
    data->CurrentZoneIndex = 0;
    Step(1);
    runner.SetReadyToRun(&thrower.transform());
    EXPECT_TRUE(runner.isRunning);
    EXPECT_TRUE(HasTrigger(runner, runner.runKey));
    const float radius = runner.defenceRadius;
    Step(6);  // the first step ran at once, then six frames: 7/60 s at 10 units per second
    EXPECT_NEAR(glm::length(runner.BodyPosition() - glm::vec3(1, 0, 12)), 7.0f / 6.0f, 0.02f);
    ASSERT_TRUE(
        hub->runner->StepUntil([&] { return glm::length(runner.BodyPosition()) <= radius + 1e-3f; }, 120));
    Step(2);
    EXPECT_TRUE(runner.isRunning);  // defending counts as running
    EXPECT_FALSE(runner.isReadyToRun);
    EXPECT_NEAR(glm::length(runner.BodyPosition()), radius, 0.2f);
}

TEST_F(StickmanTest, DiveGoesRightExactlyWhenTheDiscIsFurtherRight) {
    struct Case {
        float discX;
        bool right;
    };
    const Case cases[] = {{3.01f, true}, {3.0f, false}, {2.9f, false}, {-10.0f, false}, {12.0f, true}};
    data->isPlaying = true;
    for (const Case& c : cases) {
        Stickman& s = SpawnFigure(true, {3.0f, 0.0f, 5.0f});
        Frisbee& disc = PlaceDisc({c.discX, 2.0f, 4.0f});
        Step(1);
        s.DiveAnim();
        EXPECT_TRUE(s.isDiving);
        EXPECT_EQ(HasTrigger(s, s.dive_r), c.right) << c.discX;
        EXPECT_EQ(HasTrigger(s, s.dive_l), !c.right) << c.discX;
        EXPECT_FALSE(s._rigidbody->isKinematic);
        scene().Destroy(s.gameObject());
        scene().Destroy(disc.gameObject());
        Step(1);
    }
}

TEST_F(StickmanTest, GuardsOfAimDiveCatchLoseAndVictory) {
    PlaceDisc({0.0f, 2.0f, 3.0f});
    Stickman& s = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
    Step(1);
    auto settle = [&] { Step(1); };  // the animator takes the pending trigger

    // Aim: not while running or ready to run.
    s.isReadyToRun = true;
    s.AimAnim();
    EXPECT_FALSE(HasTrigger(s, s.aimKey));
    s.isReadyToRun = false;
    s.isRunning = true;
    s.AimAnim();
    EXPECT_FALSE(HasTrigger(s, s.aimKey));
    s.isRunning = false;
    s.AimAnim();
    EXPECT_TRUE(HasTrigger(s, s.aimKey));
    settle();

    // Dive: not after play has ended, not during a dive.
    data->isPlaying = false;
    s.DiveAnim();
    EXPECT_FALSE(s.isDiving);
    data->isPlaying = true;
    s.DiveAnim();
    EXPECT_TRUE(s.isDiving);
    settle();
    s.DiveAnim();
    EXPECT_FALSE(HasTrigger(s, s.dive_l) || HasTrigger(s, s.dive_r));

    // Catch while diving: stops, risk zone off, no catch trigger.
    s.perfect->SetActive(true);
    s.isRunning = true;
    s.CatchAnim();
    EXPECT_FALSE(s.isRunning);
    EXPECT_TRUE(s._rigidbody->isKinematic);
    EXPECT_FALSE(s.perfect->activeSelf());
    EXPECT_FALSE(HasTrigger(s, s.catchKey));

    // Mourning: not while diving or celebrating.
    data->isPlaying = false;
    s.Lose();
    for (const auto& key : s.sadKeys) EXPECT_FALSE(HasTrigger(s, key));
    s.isDiving = false;
    s.isCelebrating = true;
    s.Lose();
    for (const auto& key : s.sadKeys) EXPECT_FALSE(HasTrigger(s, key));
    s.isCelebrating = false;
    s.Lose();
    bool sad = false;
    for (const auto& key : s.sadKeys) sad |= HasTrigger(s, key);
    EXPECT_TRUE(sad);
    settle();

    // Victory check: nothing while play goes on; afterwards the toss, then a celebration.
    data->isPlaying = true;
    s.hasFrisbeeAttached = true;
    s.isCelebrating = true;
    s.CheckVictory();
    EXPECT_FALSE(HasTrigger(s, s.victoryThrowKey));
    data->isPlaying = false;
    s.CheckVictory();
    EXPECT_TRUE(HasTrigger(s, s.victoryThrowKey));
    bool celebrating = false;
    for (const auto& key : s.victoryKeys) celebrating |= HasTrigger(s, key);
    EXPECT_TRUE(celebrating);
}

TEST_F(StickmanTest, ClipsCallBackTheCatchAndTheEndOfTheDive) {
    Stickman& s = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
    Step(1);
    data->isPlaying = true;
    // The catch clip ends in FrisbeeCatched: a teammate made ready to run starts running along +z.
    s.CatchAnim();
    s.isReadyToRun = true;
    StepSeconds(1.0);
    EXPECT_TRUE(s.isRunning);
    EXPECT_GT(s.BodyPosition().z, 1.0f);
    EXPECT_NEAR(s.BodyPosition().x, 0.0f, 1e-4f);
    s.StopRunning();
    // The dive clip ends in StopDiving.
    PlaceDisc({5.0f, 2.0f, 0.0f});
    s.DiveAnim();
    EXPECT_TRUE(s.isDiving);
    StepSeconds(2.0);
    EXPECT_FALSE(s.isDiving);
}

TEST_F(StickmanTest, SmoothTurnCloses8PercentOfTheTurnEachFrame) {
    Stickman& s = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
    s.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Step(1);
    s.SmoothRotateForward();  // the first blend runs at once
    const float yaw1 = s.transform().eulerAngles().y;
    EXPECT_NEAR(yaw1, 90.0f * 0.92f, 0.6f);
    Step(60);
    EXPECT_LT(s.transform().eulerAngles().y, 1.0f);
}

TEST_F(StickmanTest, OpponentTouchingTheTeammateWhoHoldsTheDiscTakesItAwayOnce) {
    Stickman& teammate = SpawnFigure(false, {0.0f, 0.0f, 0.0f});
    auto& probe = teammate.gameObject().AddComponent<TakeAwayProbe>();
    Stickman& opponent = SpawnFigure(true, {0.5f, 0.0f, 6.0f});
    Level& level = scene().CreateGameObject("Level").AddComponent<Level>();
    Zone& zone = scene().CreateGameObject("Zone").AddComponent<Zone>();
    zone.stickman = &teammate;
    level.zones = {engine::Ref<Zone>(&zone)};
    data->currentLevel = &level;
    data->CurrentZoneIndex = 0;
    data->isPlaying = true;
    // A defence radius of zero: the runner runs right into him.
    data->stickmanDefenceRadiusMin = data->stickmanDefenceRadiusMax = 0.0f;
    Step(1);
    teammate.hasFrisbeeAttached = true;
    opponent.SetReadyToRun(&teammate.transform());
    StepSeconds(2.0);
    EXPECT_EQ(probe.takeAways, 1);
    EXPECT_FALSE(teammate._collider->enabled());
    EXPECT_FALSE(opponent.isRunning);
    EXPECT_TRUE(opponent._rigidbody->isKinematic);
    // Nothing happens to a teammate who does not hold the disc, or to an opponent touched by one.
    Stickman& other = SpawnFigure(false, {10.0f, 0.0f, 0.0f});
    Stickman& runner = SpawnFigure(true, {10.5f, 0.0f, 6.0f});
    Step(1);
    runner.SetReadyToRun(&other.transform());
    StepSeconds(2.0);
    EXPECT_TRUE(other._collider->enabled());
}

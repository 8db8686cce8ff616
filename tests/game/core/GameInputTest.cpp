/*
 * Drives the aiming input with queued pointer events on a straight test layout. A press starts an
 * aim, a move sets the sideways bend of the throw line, and a release throws the disc, after which
 * no aim is possible until it is caught. Queued events take effect on the next Step, so the tests
 * step between press, move and release.
 */
#include <gtest/gtest.h>

#include <optional>

#include "support/TempDataFolder.hpp"
#include "support/ThrowScene.hpp"

using namespace huck;

namespace {

class GameInputTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // The scene needs the services that the base SetUp creates, hence the optional. TearDown
        // goes in reverse and destroys the scene before the base cleans up.
        s.emplace(*services, huck_test::StraightLayout());
        s->Start();
        ASSERT_TRUE(s->data->isPlaying);
        ASSERT_EQ(s->data->CurrentZoneIndex, huck_test::ThrowScene::START_ZONE);
    }
    void TearDown() override {
        s.reset();
        TempDataFolder::TearDown();
    }
    engine::Input& input() { return s->scene.input(); }

    std::optional<huck_test::ThrowScene> s;
    const glm::vec2 press{540.0f, 600.0f};
};

}  // namespace

TEST_F(GameInputTest, SidewaysDragBecomesTheSoftenedScaledBend) {
    // Teammates 15 apart: the bend factor is halfway from 0.12 to 0.055.
    EXPECT_NEAR(s->input->LerpedInputModifier(), 0.0875f, 1e-6f);
    struct Case {
        glm::vec2 drag;
        float bend;
    };
    // The bend is the softened drag times the factor, with the sign turned round: 100 to the left
    // softens to 250, and 250 * 0.0875 = 21.875. Vertical movement adds nothing, so (-50, -80)
    // bends like a plain -50.
    for (Case c : {Case{{-100.0f, 0.0f}, 21.875f}, Case{{100.0f, 0.0f}, -21.875f}, Case{{0.0f, 250.0f}, 0.0f},
                   Case{{-50.0f, -80.0f}, 129.6296f * 0.0875f}, Case{{0.0f, 0.0f}, 0.0f}}) {
        SCOPED_TRACE(c.drag.x);
        input().QueuePointerDown(press);
        s->Step();
        ASSERT_TRUE(s->data->isAiming);
        EXPECT_EQ(s->input->fingerStartPosition, glm::vec3(press, 0.0f));
        input().QueuePointerMove(press + c.drag);
        s->Step();
        EXPECT_NEAR(s->data->lineXModifier, c.bend, 1e-3f);
        EXPECT_EQ(s->input->fingerCurrentPosition, glm::vec3(press + c.drag, 0.0f));
        EXPECT_EQ(s->line->MiddlePointPosition().x, s->data->lineXModifier) << "the line follows in the same frame";
        input().QueuePointerUp(press + c.drag);
        s->Step();
        EXPECT_FALSE(s->data->isAiming);
        EXPECT_EQ(s->data->lineXModifier, 0.0f);
        // Even the release without any drag throws. The disc must arrive before the loop goes on,
        // or the next press could not start an aim.
        ASSERT_FALSE(s->data->CanAim);
        // The throw lands: the next teammate holds the disc.
        s->DiscArrives();
        s->Step();
    }
}

TEST_F(GameInputTest, BendFactorFallsWithTheDistanceBetweenTheTeammates) {
    struct Case {
        float distance;
        float factor;
    };
    // The factor runs in a line from 0.12 at distance 0 to 0.055 at 30 and stays there: 15 is
    // halfway, 0.0875, and 45 gives the same as 30.
    for (Case c : {Case{0.0f, 0.12f}, Case{15.0f, 0.0875f}, Case{30.0f, 0.055f}, Case{45.0f, 0.055f}}) {
        SCOPED_TRACE(c.distance);
        s->data->NextStickman()->transform().SetPosition(s->data->CurrentStickman()->transform().position() +
                                                          glm::vec3(0.0f, 0.0f, c.distance));
        EXPECT_NEAR(s->input->LerpedInputModifier(), c.factor, 1e-6f);
    }
}

TEST_F(GameInputTest, PressDuringAFlightHeldUntilTheCatchStartsNoAim) {
    input().QueuePointerDown(press);
    s->Step();
    input().QueuePointerUp(press);
    s->Step();
    ASSERT_FALSE(s->data->CanAim) << "the disc flies";

    input().QueuePointerDown(press);  // a press while it flies
    s->Step();
    EXPECT_FALSE(s->data->isAiming);
    s->DiscArrives();
    // Several frames pass with the finger still down, so an aim that started late would show.
    s->Step(5);
    ASSERT_TRUE(s->data->CanAim);
    EXPECT_FALSE(s->data->isAiming) << "the held press does not start an aim after the catch";
    input().QueuePointerMove(press + glm::vec2(-80.0f, 0.0f));
    input().QueuePointerUp(press + glm::vec2(-80.0f, 0.0f));
    s->Step(2);
    EXPECT_TRUE(s->data->CanAim) << "its release throws nothing";
    EXPECT_EQ(s->data->lineXModifier, 0.0f);

    input().QueuePointerDown(press);  // a new press aims
    s->Step();
    EXPECT_TRUE(s->data->isAiming);
}

TEST_F(GameInputTest, ControllerStopsAndRestartsItsTouchRoutine) {
    const engine::RoutineHandle first = s->input->touchHandleCoroutine;
    ASSERT_TRUE(s->input->IsRunning(first));
    s->input->DeactivateController();
    EXPECT_FALSE(s->input->IsRunning(s->input->touchHandleCoroutine));
    // A kept handle says nothing about whether the routine runs; IsRunning has to be asked.
    EXPECT_EQ(s->input->touchHandleCoroutine, first) << "the handle is kept";
    input().QueuePointerDown(press);
    s->Step();
    EXPECT_FALSE(s->data->isAiming) << "no routine reads the finger";
    input().QueuePointerUp(press);
    s->Step();
    s->input->ActivateController();
    EXPECT_TRUE(s->input->IsRunning(s->input->touchHandleCoroutine));
    // Activating starts a new routine under a new handle instead of reviving the stopped one.
    EXPECT_NE(s->input->touchHandleCoroutine, first);
    input().QueuePointerDown(press);
    s->Step();
    EXPECT_TRUE(s->data->isAiming);
}

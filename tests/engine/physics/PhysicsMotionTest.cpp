#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixtures.hpp"
#include "engine/core/HeadlessRunner.hpp"

using namespace engine;
using namespace physics_test;

namespace {

Rigidbody& MakeBody(Scene& scene, const glm::vec3& position, bool withCollider = true) {
    Rigidbody* body = nullptr;
    scene.Build([&] {
        GameObject& go = scene.CreateGameObject("body");
        go.transform().SetPosition(position);
        body = &go.AddComponent<Rigidbody>();
        if (withCollider) go.AddComponent<SphereCollider>().radius = 0.25f;
    });
    return *body;
}

// Sets the time scale and the step length that goes with it, as slow motion does.
void SetTimeScale(Scene& scene, float scale) {
    scene.time().timeScale = scale;
    scene.time().fixedDeltaTime = 0.02f * scale;
}

}  // namespace

// One second of game time under gravity, at normal speed, in slow motion (four real seconds of steps
// of 0.005 s), and with the scale changed half way.
TEST(PhysicsMotion, GravityFallsAboutFiveUnitsInOneGameSecondAtAnyTimeScale) {
    struct Case {
        const char* name;
        float firstScale, secondScale;  // each for half a game second
    };
    for (const Case& c :
         {Case{"normal", 1.0f, 1.0f}, Case{"slow", 0.25f, 0.25f}, Case{"changed", 1.0f, 0.25f}}) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Rigidbody& body = MakeBody(scene, {0, 100, 0});
        HeadlessRunner runner(scene);
        SetTimeScale(scene, c.firstScale);
        runner.StepSeconds(0.5 / c.firstScale);
        SetTimeScale(scene, c.secondScale);
        runner.StepSeconds(0.5 / c.secondScale);
        EXPECT_NEAR(scene.time().time, 1.0, 1e-3);
        EXPECT_NEAR(scene.time().unscaledTime, 0.5 / c.firstScale + 0.5 / c.secondScale, 1e-3);
        const float fallen = 100.0f - body.transform().position().y;
        EXPECT_GE(fallen, 4.85f);
        EXPECT_LE(fallen, 5.05f);
        EXPECT_FLOAT_EQ(body.position().y, body.transform().position().y);
        EXPECT_NEAR(body.velocity().y, -9.81f, 0.1f);
    }
}

// Velocity, drag and the force modes, on a body without colliders (as the camera's).
TEST(PhysicsMotion, VelocityDragAndForces) {
    Scene scene;
    Rigidbody& body = MakeBody(scene, {0, 0, 0}, false);
    body.useGravity = false;
    body.mass = 2.0f;
    HeadlessRunner runner(scene);
    body.SetVelocity({3, 0, 0});
    runner.StepSeconds(1.0);
    EXPECT_NEAR(body.position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-5f);

    body.AddForce({0, 4, 0}, ForceMode::Impulse);         // 2 units/s for a mass of 2
    body.AddForce({0, 0, 1}, ForceMode::VelocityChange);  // 1 unit/s whatever the mass
    EXPECT_NEAR(body.velocity().y, 2.0f, 1e-6f);
    runner.StepSeconds(0.5);
    EXPECT_NEAR(body.velocity().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 1.0f, 1e-5f);

    body.SetVelocity({10, 0, 0});
    body.drag = 5.0f;
    runner.StepSeconds(1.0);  // 50 steps, each dividing by 1 + 5 x 0.02
    EXPECT_NEAR(body.velocity().x, 10.0f * std::pow(1.1f, -50.0f), 1e-3f);
}

// Setting the Transform of a body moves it at the next step, without velocity and without touching
// what lies between; position() reads the new place at once.
TEST(PhysicsMotion, TransformTeleportsBodiesOfBothKinds) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        CallLog log;  // outlives the scene, whose listeners write to it
        Scene scene;
        Actor a = MakeActor<SphereCollider>(
            scene, log, "A", kinematic ? BodyKind::Kinematic : BodyKind::Dynamic, false, {-5, 0, 0});
        MakeActor<BoxCollider>(scene, log, "wall", BodyKind::Static, true, {0, 0, 0});
        HeadlessRunner runner(scene);
        runner.Step(3);
        a.root->transform().SetPosition({5, 1, 0});
        EXPECT_EQ(a.body->position(), glm::vec3(5, 1, 0));
        runner.Step(6);
        EXPECT_NEAR(glm::length(a.body->position() - glm::vec3(5, 1, 0)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(a.root->transform().position() - glm::vec3(5, 1, 0)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(a.body->velocity()), 0.0f, 1e-6f);
        EXPECT_TRUE(log.lines.empty());
    }
}

// A non-kinematic body with gravity off, moved by MovePosition each step (the disc's flight), lands on
// each target exactly and keeps no velocity; MoveRotation turns it.
TEST(PhysicsMotion, MovePositionCarriesANonKinematicBody) {
    Scene scene;
    Rigidbody& body = MakeBody(scene, {0, 1, 0});
    body.useGravity = false;
    body.gameObject().AddComponent<Mover>().velocity = {0, 0, 30};
    HeadlessRunner runner(scene);
    const long stepsBefore = scene.time().physicsStepCount;
    runner.StepSeconds(1.0);
    const long steps = scene.time().physicsStepCount - stepsBefore;
    EXPECT_NEAR(body.position().z, 30.0f * 0.02f * static_cast<float>(steps), 1e-3f);
    EXPECT_NEAR(body.position().y, 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 1e-6f);

    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body.MoveRotation(turned);
    runner.Step(2);
    EXPECT_NEAR(std::abs(glm::dot(body.rotation(), turned)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), turned)), 1.0f, 1e-5f);
}

// With interpolation on, the Transform shows between steps the pose between the last two steps, while
// position() gives the body's own; game code that sets the Transform between steps is not overwritten.
TEST(PhysicsMotion, InterpolationShowsPosesBetweenSteps) {
    Scene scene;
    Rigidbody& body = MakeBody(scene, {0, 0, 0});
    body.isKinematic = true;
    body.interpolation = true;
    auto& mover = body.gameObject().AddComponent<Mover>();
    mover.velocity = {50, 0, 0};  // one unit per step
    HeadlessRunner runner(scene, 1, 0.005f);
    runner.Step(8);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.position().x;
        runner.Step();
        const Time& t = scene.time();
        const float fraction = static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime);
        const float x = body.position().x;
        const float previous = x - 1.0f;  // the body moves one unit each step
        EXPECT_NEAR(body.transform().position().x, previous + fraction * (x - previous), 1e-4f) << frame;
        EXPECT_TRUE(x == before || std::abs(x - before - 1.0f) < 1e-4f);
    }

    mover.velocity = glm::vec3(0.0f);
    runner.Step(8);
    long steps = scene.time().physicsStepCount;
    ASSERT_TRUE(runner.StepUntil([&] { return scene.time().physicsStepCount != steps; }, 8));
    steps = scene.time().physicsStepCount;
    body.transform().SetPosition({-3, 0, 0});
    runner.Step();  // a frame with no step: the game's placement stays
    ASSERT_EQ(scene.time().physicsStepCount, steps);
    EXPECT_NEAR(body.transform().position().x, -3.0f, 1e-6f);
    runner.Step(8);
    EXPECT_NEAR(body.position().x, -3.0f, 1e-5f);
    EXPECT_NEAR(body.transform().position().x, -3.0f, 1e-5f);
}

// A kinematic body moved by MovePosition pushes a non-kinematic one out of its way.
TEST(PhysicsMotion, KinematicMovePushesDynamicBodies) {
    CallLog log;
    Scene scene;
    Actor pusher = MakeActor<BoxCollider>(scene, log, "pusher", BodyKind::Kinematic, false, {-2, 0, 0});
    Actor crate = MakeActor<BoxCollider>(scene, log, "crate", BodyKind::Dynamic, false, {0, 0, 0});
    pusher.root->AddComponent<Mover>().velocity = {2, 0, 0};
    HeadlessRunner runner(scene);
    runner.StepSeconds(2.0);
    EXPECT_GT(crate.body->position().x, 1.5f);
    EXPECT_EQ(log.Count("crate collision pusher.col"), 1);
}

// A body that touches nothing and has nothing asked of it rests (Bullet keeps it asleep, the steps
// leave its Transform alone); each way of moving it wakes it and it moves as a body that never rested.
TEST(PhysicsMotion, RestingBodyWakesForEveryWayOfMovingIt) {
    struct Case {
        const char* what;
        std::function<void(Rigidbody&)> wake;
        glm::vec3 after;  // position one game second (50 steps) later
    };
    const std::vector<Case> cases = {
        {"velocity", [](Rigidbody& b) { b.SetVelocity({0, 2, 0}); }, {0, 12, 0}},
        {"velocity change", [](Rigidbody& b) { b.AddForce({1, 0, 0}, ForceMode::VelocityChange); }, {1, 10, 0}},
        {"gravity", [](Rigidbody& b) { b.useGravity = true; }, {0, 10 - 9.81f * 0.5f, 0}},
        {"move", [](Rigidbody& b) { b.MovePosition({3, 10, 0}); }, {3, 10, 0}},
        {"teleport", [](Rigidbody& b) { b.transform().SetPosition({0, 0, -4}); }, {0, 0, -4}},
        {"parent moved", [](Rigidbody& b) { b.transform().parent()->SetPosition({5, 0, 0}); }, {5, 10, 0}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Rigidbody* body = nullptr;
        scene.Build([&] {
            GameObject& stand = scene.CreateGameObject("stand");
            GameObject& go = scene.CreateGameObject("fan", &stand.transform());
            go.transform().SetPosition({0, 10, 0});
            body = &go.AddComponent<Rigidbody>();
            body->useGravity = false;
            body->angularDrag = 0.0f;
        });
        HeadlessRunner runner(scene);
        runner.StepSeconds(0.5);
        EXPECT_EQ(body->transform().position(), glm::vec3(0, 10, 0)) << c.what;
        c.wake(*body);
        runner.StepSeconds(1.0);
        const glm::vec3 p = body->transform().position();
        EXPECT_NEAR(p.x, c.after.x, 0.15f) << c.what;
        EXPECT_NEAR(p.y, c.after.y, 0.15f) << c.what;
        EXPECT_NEAR(p.z, c.after.z, 0.15f) << c.what;
    }
}

// A body without solid colliders is stepped outside Bullet's world; it must move exactly as Bullet
// moves a body that meets nothing (here one with a sphere, far from everything).
TEST(PhysicsMotion, ABodyThatTouchesNothingMovesAsBulletMovesABodyAlone) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> set;
    };
    const std::vector<Case> cases = {
        {"thrown up", [](Rigidbody& b) { b.SetVelocity({0.5f, 12.0f, -1.0f}); }},
        {"spinning, with drag", [](Rigidbody& b) {
             b.SetVelocity({3.0f, 0.0f, 0.0f});
             b.SetAngularVelocity({0.0f, 2.5f, 1.0f});
             b.drag = 0.7f;
         }},
        {"pushed, no gravity", [](Rigidbody& b) {
             b.useGravity = false;
             b.AddForce({0.0f, 0.0f, 40.0f}, ForceMode::Force);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Rigidbody& alone = MakeBody(scene, {0, 50, 0}, false);
        Rigidbody& solid = MakeBody(scene, {500, 50, 0}, true);
        alone.mass = solid.mass = 3.0f;
        c.set(alone);
        c.set(solid);
        HeadlessRunner runner(scene);
        for (int i = 0; i < 60; ++i) {
            runner.Step(1);
            const glm::vec3 offset(500, 0, 0);
            ASSERT_NEAR(glm::distance(alone.position() + offset, solid.position()), 0.0f, 1e-3f) << "frame " << i;
            ASSERT_NEAR(glm::distance(alone.velocity(), solid.velocity()), 0.0f, 1e-4f) << "frame " << i;
            ASSERT_NEAR(glm::abs(glm::dot(alone.rotation(), solid.rotation())), 1.0f, 1e-5f) << "frame " << i;
        }
        EXPECT_NE(alone.position(), glm::vec3(0, 50, 0));
    }
}

// Given a solid collider while it falls, such a body joins Bullet's world and lands on the floor;
// losing it again, it falls through.
TEST(PhysicsMotion, ABodyThatGainsASolidColliderStartsTouching) {
    Scene scene;
    Rigidbody& body = MakeBody(scene, {0, 3, 0}, false);
    scene.Build([&] {
        GameObject& floor = scene.CreateGameObject("floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {20, 1, 20};
    });
    HeadlessRunner runner(scene);
    runner.StepSeconds(0.2);
    EXPECT_LT(body.position().y, 3.0f);
    SphereCollider* sphere = nullptr;
    scene.Build([&] { sphere = &body.gameObject().AddComponent<SphereCollider>(); });
    sphere->radius = 0.25f;
    runner.StepSeconds(2.0);
    EXPECT_NEAR(body.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.2f);
    sphere->SetEnabled(false);
    runner.StepSeconds(0.5);
    EXPECT_LT(body.position().y, -0.5f);
}

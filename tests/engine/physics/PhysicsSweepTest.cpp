#include <gtest/gtest.h>

#include "PhysicsFixtures.hpp"
#include "engine/core/HeadlessRunner.hpp"

using namespace engine;
using namespace physics_test;

namespace {

enum class Target { Capsule, ThinBox };

struct SweepCase {
    const char* name;
    BodyKind mover;
    Target target;
    bool targetIsTrigger;
    BodyKind targetKind;
    // What must happen: a trigger pass (enter and exit), a collision, or no call at all.
    enum class Expect { Pass, Collision, None } expect;
    bool moverStops;  // a non-kinematic body stops short of a solid
};

}  // namespace

// A sphere of radius 0.15 moved by MovePosition at 90 units/s (1.8 units per 0.02 s step) crosses
// x = 0 where a capsule of radius 0.3 or a box 0.2 thick stands. No step ever ends inside the target
// (the sphere stands at x = -1.0, then at 0.8), so only the sweep between steps can see it.
TEST(PhysicsSweep, FastMovesDoNotPassThroughThinColliders) {
    using E = SweepCase::Expect;
    const SweepCase cases[] = {
        {"dynamic through trigger capsule", BodyKind::Dynamic, Target::Capsule, true, BodyKind::Static,
         E::Pass, false},
        {"dynamic through trigger box", BodyKind::Dynamic, Target::ThinBox, true, BodyKind::Static, E::Pass,
         false},
        {"dynamic into solid capsule", BodyKind::Dynamic, Target::Capsule, false, BodyKind::Static,
         E::Collision, true},
        {"dynamic into solid box", BodyKind::Dynamic, Target::ThinBox, false, BodyKind::Static, E::Collision,
         true},
        {"dynamic into kinematic box", BodyKind::Dynamic, Target::ThinBox, false, BodyKind::Kinematic,
         E::Collision, true},
        {"kinematic through trigger capsule", BodyKind::Kinematic, Target::Capsule, true, BodyKind::Static,
         E::Pass, false},
        {"kinematic through trigger box", BodyKind::Kinematic, Target::ThinBox, true, BodyKind::Static,
         E::Pass, false},
        {"kinematic through dynamic capsule", BodyKind::Kinematic, Target::Capsule, false, BodyKind::Dynamic,
         E::Collision, false},
        {"kinematic past static box", BodyKind::Kinematic, Target::ThinBox, false, BodyKind::Static, E::None,
         false},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log;  // outlives the scene, whose listeners write to it
        Scene scene;
        if (c.target == Target::Capsule)
            MakeActor<CapsuleCollider>(scene, log, "target", c.targetKind, c.targetIsTrigger, {0, 0, 0},
                                       [](CapsuleCollider& k) {
                                           k.radius = 0.3f;
                                           k.height = 2.0f;
                                       });
        else
            MakeActor<BoxCollider>(scene, log, "target", c.targetKind, c.targetIsTrigger, {0, 0, 0},
                                   [](BoxCollider& b) {
                                       b.size = {0.2f, 2.0f, 2.0f};
                                   });
        Actor disc = MakeActor<SphereCollider>(scene, log, "disc", c.mover, false, {-10, 0, 0},
                                               [](SphereCollider& s) { s.radius = 0.15f; });
        auto& mover = disc.root->AddComponent<Mover>();
        HeadlessRunner runner(scene);
        runner.Step(2);
        mover.velocity = {90, 0, 0};
        runner.StepSeconds(0.25);  // 12 or 13 steps: past x = 0 whatever the phase of the steps

        const float x = disc.body->position().x;
        switch (c.expect) {
            case E::Pass:
                for (const char* line :
                     {"disc enter target.col", "disc.col enter target.col", "disc exit target.col",
                      "disc.col exit target.col", "target.col enter disc.col", "target.col exit disc.col"})
                    EXPECT_EQ(log.Count(line), 1) << line;
                break;
            case E::Collision:
                EXPECT_EQ(log.Count("disc collision target.col"), 1);
                EXPECT_EQ(log.Count("target.col collision disc.col"), 1);
                break;
            case E::None:
                EXPECT_TRUE(log.lines.empty());
                break;
        }
        if (c.moverStops) {
            const float face = c.target == Target::Capsule ? -0.3f : -0.1f;
            EXPECT_LE(x, face - 0.15f + 1e-3f);  // short of the near face
            EXPECT_GE(x, face - 0.15f - 0.02f);  // and right at it
        } else {
            EXPECT_GT(x, 8.0f);
        }
    }
}

namespace {

// Flies its body toward a point, one physics move per step, as a thrown disc does.
struct Flight final : Component {
    Routine Fly(glm::vec3 to, float speed) {
        auto* body = GetComponent<Rigidbody>();
        while (glm::distance(body->position(), to) > 0.35f) {
            const glm::vec3 way = glm::normalize(to - body->position());
            body->MovePosition(body->position() + way * speed * Time().fixedDeltaTime);
            co_await NextPhysicsStep();
        }
    }
};

}  // namespace

// A disc (non-kinematic, no gravity, interpolated, collider on a child) flies through a figure's
// risk zone (a trigger child of the figure's kinematic body) into the figure's own collider.
TEST(PhysicsSweep, FlightThroughARiskZoneIntoAFigure) {
    CallLog log;
    Scene scene;
    GameObject* figure = nullptr;
    scene.Build([&] {
        figure = &scene.CreateGameObject("figure");
        figure->tag = "Opponent";
        figure->transform().SetPosition({0, 0, 10});
        figure->AddComponent<Rigidbody>().isKinematic = true;
        figure->AddComponent<Listener>().log = &log;
        GameObject& body = scene.CreateGameObject("colliderObject", &figure->transform());
        auto& capsule = body.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        body.AddComponent<Listener>().log = &log;
        GameObject& zone = scene.CreateGameObject("perfect", &figure->transform());
        zone.tag = "Perfect";
        zone.transform().SetLocalPosition({0, 0, -3});
        auto& box = zone.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 2, 1};
        zone.AddComponent<Listener>().log = &log;
    });
    Actor disc = MakeActor<SphereCollider>(scene, log, "disc", BodyKind::Dynamic, false, {0, 0, 0},
                                           [](SphereCollider& s) { s.radius = 0.15f; });
    disc.body->interpolation = true;
    auto& flight = disc.root->AddComponent<Flight>();
    HeadlessRunner runner(scene);
    runner.Step(2);
    flight.StartRoutine(flight.Fly({0, 0, 20}, 30.0f));
    runner.StepSeconds(1.0);

    const std::vector<std::string> zoneLines{
        "disc.col enter perfect", "disc enter perfect", "perfect enter disc.col", "figure enter disc.col",
        "disc.col exit perfect",  "disc exit perfect",  "perfect exit disc.col",  "figure exit disc.col"};
    for (const std::string& line : zoneLines) EXPECT_EQ(log.Count(line), 1) << line;
    for (const char* line : {"disc.col collision colliderObject", "disc collision colliderObject",
                             "colliderObject collision disc.col", "figure collision disc.col"})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(log.lines.size(), zoneLines.size() + 4);
    // The other side of the collision is the figure's body object, which carries the tag.
    EXPECT_TRUE(disc.root->GetComponent<Listener>()->lastCollision.gameObject->CompareTag("Opponent"));
    // Stopped at the figure's collider, which stayed where it was.
    EXPECT_NEAR(disc.body->position().z, 10.0f - 0.3f - 0.15f, 0.01f);
    EXPECT_NEAR(disc.root->transform().position().z, disc.body->position().z, 0.01f);
    EXPECT_EQ(figure->transform().position(), glm::vec3(0, 0, 10));
}

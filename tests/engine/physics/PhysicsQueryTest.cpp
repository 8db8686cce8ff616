#include <gtest/gtest.h>

#include "PhysicsFixtures.hpp"
#include "engine/core/HeadlessRunner.hpp"

using namespace engine;
using namespace physics_test;

// Rays stop at the nearest solid (triggers only when asked); sphere overlaps list colliders in creation
// order, static ones and those of bodies alike.
TEST(PhysicsQuery, RaycastAndOverlapSphere) {
    CallLog log;
    Scene scene;
    Actor zone = MakeActor<BoxCollider>(scene, log, "zone", BodyKind::Static, true, {0, 0, 2});
    Actor crate = MakeActor<BoxCollider>(scene, log, "crate", BodyKind::Kinematic, false, {0, 0, 5});
    Actor wall = MakeActor<BoxCollider>(scene, log, "wall", BodyKind::Static, false, {0, 0, 8});
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, hit));
    EXPECT_EQ(hit.collider, crate.collider);
    EXPECT_EQ(hit.rigidbody, crate.body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit, true));
    EXPECT_EQ(hit.collider, zone.collider);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 4.0f, hit));

    HeadlessRunner runner(scene);
    crate.root->transform().SetPosition({0, 0, 7});  // the body moves at the next step
    runner.Step(3);
    EXPECT_EQ(world.OverlapSphere({0, 0, 7.5f}, 0.2f),
              (std::vector<Collider*>{crate.collider, wall.collider}));
    EXPECT_EQ(world.OverlapSphere({0, 0, 2}, 0.2f), (std::vector<Collider*>{zone.collider}));
    EXPECT_TRUE(world.OverlapSphere({0, 0, 2}, 0.2f, false).empty());
}

// The object's scale (its parents' included) applies to each shape, and a change of scale or of the
// shape's fields takes effect without anything else.
TEST(PhysicsQuery, ScaleAndShapeFieldsApply) {
    Scene scene;
    GameObject *box = nullptr, *parent = nullptr, *capsule = nullptr;
    scene.Build([&] {
        box = &scene.CreateGameObject("box");
        box->transform().SetLocalScale({3, 1, 1});
        box->AddComponent<BoxCollider>();

        parent = &scene.CreateGameObject("parent");
        parent->transform().SetPosition({0, 10, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        scene.CreateGameObject("ball", &parent->transform()).AddComponent<SphereCollider>().radius = 0.5f;

        capsule = &scene.CreateGameObject("capsule");
        capsule->transform().SetPosition({0, 20, 0});
        capsule->transform().SetLocalScale({2, 1, 1});
        auto& c = capsule->AddComponent<CapsuleCollider>();
        c.radius = 0.25f;
        c.height = 1.0f;  // 2 long once scaled
        c.direction = 0;
    });
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    auto hits = [&](const glm::vec3& p) { return !world.OverlapSphere(p, 0.01f).empty(); };

    EXPECT_TRUE(hits({1.4f, 0, 0}));
    EXPECT_FALSE(hits({1.6f, 0, 0}));
    EXPECT_TRUE(hits({0.9f, 10, 0}));  // radius 1 under the parent's scale
    EXPECT_FALSE(hits({1.1f, 10, 0}));
    EXPECT_TRUE(hits({0.95f, 20, 0}));  // along x: 1 unit from the middle to the tip
    EXPECT_FALSE(hits({1.05f, 20, 0}));
    EXPECT_TRUE(hits({0.0f, 20.2f, 0}));  // radius 0.25, not scaled by the x axis
    EXPECT_FALSE(hits({0.0f, 20.3f, 0}));

    box->transform().SetLocalScale({1, 1, 1});
    box->GetComponent<BoxCollider>()->center = {0, 0, 2};
    EXPECT_FALSE(hits({1.4f, 0, 0}));
    EXPECT_TRUE(hits({0.4f, 0, 2}));
    parent->GetComponentInChildren<SphereCollider>()->radius = 1.0f;
    EXPECT_TRUE(hits({1.9f, 10, 0}));
}

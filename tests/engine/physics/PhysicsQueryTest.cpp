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

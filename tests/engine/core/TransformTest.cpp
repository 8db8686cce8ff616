/*
 * Checks the transform's conventions against worked-out poses, then its cached world values
 * against a fresh calculation. The first tests compare with a small tolerance, since angles and
 * directions go through trigonometry. The last one applies a chain of changes to a three-level
 * tree and compares exactly, walking the parents by hand with the Uncached functions. Angles are
 * in degrees, forward is +z and up is +y at rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Scene.hpp"

using namespace engine;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesMatchKnownRotations) {
    // The last row fixes the order of the turns. Pitch 35 first gives forward (0, -0.57, 0.82),
    // and yaw 180 then flips z to -0.82. Turning first and pitching about the world's x afterwards
    // would leave forward pointing up instead of down.
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw turns forward toward +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // positive pitch looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll tips up toward -x
        {{35, 180, 0}, {0, -0.573576f, -0.819152f}, {0, 0.819152f, -0.573576f}},
    };
    Scene scene;
    Transform& t = scene.CreateGameObject("t").transform();
    for (const Case& c : cases) {
        t.SetEulerAngles(c.euler);
        ExpectNear(t.forward(), c.forward);
        ExpectNear(t.up(), c.up);
    }
    // Read back in [0, 360).
    for (glm::vec3 e : {glm::vec3(35, 180, 0), glm::vec3(10, 20, 30), glm::vec3(350, 270, 5)}) {
        // Angles are compared with a wider tolerance than vectors, as the trip through a
        // quaternion and back costs precision.
        t.SetEulerAngles(e);
        ExpectNear(t.eulerAngles(), e, 1e-2f);
    }
    // Negative input is accepted but comes back wrapped: -10 reads as 350 and -90 as 270.
    t.SetEulerAngles({-10, -90, 0});
    ExpectNear(t.eulerAngles(), {350, 270, 0}, 1e-2f);
}

TEST(Transform, LookAtPointsForwardAtTargetWithUpRespected) {
    Scene scene;
    Transform& t = scene.CreateGameObject("cam").transform();
    t.SetPosition({0, 8, -7});
    t.LookAt(glm::vec3(0, 1, 0));
    // The target is 7 below and 7 ahead, a slope of 45 degrees, which is positive pitch because
    // positive looks down. A level right vector means that no roll crept in.
    ExpectNear(t.forward(), glm::normalize(glm::vec3(0, -7, 7)));
    EXPECT_NEAR(t.right().y, 0.0f, 1e-5f);
    EXPECT_GT(t.up().y, 0.0f);
    ExpectNear(t.eulerAngles(), {45, 0, 0}, 1e-2f);
    t.SetPosition({0, 0, 0});
    t.LookAt(glm::vec3(-5, 0, 0));
    // Yaw 90 faces +x, so facing -x is 270.
    ExpectNear(t.eulerAngles(), {0, 270, 0}, 1e-2f);
    // Here the view direction is parallel to the up axis, and a right vector taken from their
    // cross product would have zero length.
    t.LookAt(glm::vec3(0, 10, 0));  // straight up: no NaN
    ExpectNear(t.forward(), {0, 1, 0});
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
    Scene scene;
    Transform& parent = scene.CreateGameObject("parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene.CreateGameObject("child").transform();
    child.SetPosition({10, 0, 4});
    child.SetEulerAngles({0, 45, 0});

    // The child sits 4 along world z from the parent. Undoing the parent's yaw of 90 turns that
    // into -4 along x, and dividing by its scale of 2 gives the local position (-2, 0, 0).
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {10, 0, 4});
    ExpectNear(child.eulerAngles(), {0, 45, 0}, 1e-2f);
    ExpectNear(child.lossyScale(), {1, 1, 1});
    ExpectNear(child.localPosition(), {-2, 0, 0});
    // A parented transform leaves the scene's root list and must come back to it when the parent
    // is taken away.
    EXPECT_EQ(scene.roots().size(), 1u);

    child.SetParent(nullptr, false);  // keeps the local values
    // With no parent the kept local position (-2, 0, 0) is now the world position, so the child
    // jumps.
    ExpectNear(child.position(), {-2, 0, 0});
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST(Transform, PointsDirectionsAndRotateAround) {
    Scene scene;
    Transform& t = scene.CreateGameObject("t").transform();
    t.SetPosition({1, 0, 0});
    t.SetEulerAngles({0, 90, 0});
    // Yaw 90 turns (0, 0, 2) into (2, 0, 0), and the position adds 1. The direction calls below
    // leave the position out.
    ExpectNear(t.TransformPoint({0, 0, 2}), {3, 0, 0});
    ExpectNear(t.InverseTransformPoint({3, 0, 0}), {0, 0, 2});
    ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // Both the position and the facing turn: (1, 0, 0) swings to (0, 0, -1) and yaw goes from 90
    // to 180.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.eulerAngles(), {0, 180, 0}, 1e-2f);
}

namespace {

// The world pose from the local values alone, without any cache, in the engine's own formulas: a
// cached value must equal it bit for bit.
glm::vec3 UncachedPoint(const Transform& t, const glm::vec3& p) {
    // Scale, then rotate, then move, and the result is a point in the parent's space, which the
    // recursion carries up to the root. The order of operations matters even for rounding, since
    // results are compared with ==.
    const glm::vec3 q = t.localPosition() + t.localRotation() * (t.localScale() * p);
    return t.parent() ? UncachedPoint(*t.parent(), q) : q;
}
// Starts from the parent, because the local position is already given in the parent's space; the
// transform's own rotation and scale do not move its origin.
glm::vec3 UncachedPosition(const Transform& t) {
    return t.parent() ? UncachedPoint(*t.parent(), t.localPosition()) : t.localPosition();
}
glm::quat UncachedRotation(const Transform& t) {
    // Normalizes at each level below the root, and a root's rotation is returned untouched.
    // Normalizing once at the end could differ in the last bits.
    return t.parent() ? glm::normalize(UncachedRotation(*t.parent()) * t.localRotation()) : t.localRotation();
}
glm::vec3 UncachedScale(const Transform& t) {
    // A product per axis that ignores rotation between the levels.
    return t.parent() ? UncachedScale(*t.parent()) * t.localScale() : t.localScale();
}

void ExpectSameAsUncached(const Transform& t, const char* after) {
    EXPECT_EQ(t.position(), UncachedPosition(t)) << after;
    EXPECT_EQ(t.rotation(), UncachedRotation(t)) << after;
    EXPECT_EQ(t.lossyScale(), UncachedScale(t)) << after;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    // Builds on the parent's own matrix, so this checks one level at a time.
    const glm::mat4 world = t.parent() ? t.parent()->localToWorldMatrix() * local : local;
    EXPECT_EQ(t.localToWorldMatrix(), world) << after;
}

}  // namespace

// The cached world pose follows every change of the transform and of its ancestors.
TEST(Transform, CachedWorldPoseFollowsParentChanges) {
    Scene scene;
    Transform& a = scene.CreateGameObject("a").transform();
    Transform& b = scene.CreateGameObject("b", &a).transform();
    Transform& leaf = scene.CreateGameObject("leaf", &b).transform();
    Transform& other = scene.CreateGameObject("other").transform();
    // The leaf hangs two levels below a, so a change to a has to reach it through b, which was not
    // itself changed.
    leaf.SetLocalPosition({0.3f, 1.7f, -2.1f});
    other.SetPosition({-4, 1, 9});
    other.SetEulerAngles({10, 20, 30});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on the same tree, so their order matters: b sits under other when other
    // moves, and is a root by the time a moves far away.
    const std::vector<Change> changes = {
        {"nothing yet", [] {}},
        {"grandparent moved", [&] { a.SetPosition({1.25f, -3.5f, 7.0f}); }},
        {"grandparent turned", [&] { a.SetEulerAngles({0, 33, 12}); }},
        {"grandparent scaled", [&] { a.SetLocalScale({1.5f, 0.75f, 2.0f}); }},
        {"parent moved locally", [&] { b.SetLocalPosition({0, 2, 0.5f}); }},
        {"parent rotated about itself", [&] { b.Rotate({5, 0, 40}); }},
        {"leaf placed in world space", [&] { leaf.SetPosition({2, 2, 2}); }},
        {"parent moved under another parent, keeping its world pose", [&] { b.SetParent(&other, true); }},
        {"new parent moved", [&] { other.Translate({0.5f, 0, -1}); }},
        {"parent taken out to the root, keeping its locals", [&] { b.SetParent(nullptr, false); }},
        {"old grandparent moved (no longer an ancestor)", [&] { a.SetPosition({100, 0, 0}); }},
        {"parent turned about a point", [&] { b.RotateAround({1, 0, 1}, {0, 1, 0}, 70); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // Read twice: the first read fills the cache, the second comes from it.
        ExpectSameAsUncached(leaf, c.what);
        ExpectSameAsUncached(leaf, c.what);
        // The parent is read after the leaf, to show that refreshing the leaf's cache leaves the
        // parent's values right as well.
        ExpectSameAsUncached(b, c.what);
    }
    EXPECT_EQ(leaf.TransformPoint({1, 2, 3}), UncachedPoint(leaf, {1, 2, 3}));
}

#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "PhysicsFixtures.hpp"
#include "engine/core/HeadlessRunner.hpp"

using namespace engine;
using namespace physics_test;

namespace {

const char* KindName(BodyKind k) {
    switch (k) {
        case BodyKind::Dynamic:
            return "dynamic";
        case BodyKind::Kinematic:
            return "kinematic";
        case BodyKind::Static:
            return "static";
    }
    return "?";
}

enum class Expect { None, Collision, Trigger };

struct RuleCase {
    BodyKind aKind;
    bool aTrigger;
    BodyKind bKind;
    bool bTrigger;
    Expect expect;
};

std::string Describe(const RuleCase& c) {
    return std::string(KindName(c.aKind)) + (c.aTrigger ? " trigger" : " collider") + " vs " +
           KindName(c.bKind) + (c.bTrigger ? " trigger" : " collider");
}

// The objects a call of one side must reach: the collider's object and, if it has one, the body's.
std::vector<std::string> Receivers(const Actor& a) {
    std::vector<std::string> out{a.colliderObject->name};
    if (a.body) out.push_back(a.root->name);
    return out;
}

}  // namespace

// A is teleported onto B, held there, then teleported away. Every case of body kind and trigger flag
// must give exactly the calls the rules allow, once each, on both objects of each side.
TEST(PhysicsEvents, RulesByBodyKindAndTriggerFlag) {
    const RuleCase cases[] = {
        {BodyKind::Dynamic, false, BodyKind::Static, false, Expect::Collision},
        {BodyKind::Dynamic, false, BodyKind::Kinematic, false, Expect::Collision},
        {BodyKind::Dynamic, false, BodyKind::Dynamic, false, Expect::Collision},
        {BodyKind::Kinematic, false, BodyKind::Kinematic, false, Expect::None},
        {BodyKind::Kinematic, false, BodyKind::Static, false, Expect::None},
        {BodyKind::Static, false, BodyKind::Static, true, Expect::None},
        {BodyKind::Kinematic, false, BodyKind::Static, true, Expect::Trigger},
        {BodyKind::Kinematic, true, BodyKind::Static, false, Expect::Trigger},
        {BodyKind::Kinematic, false, BodyKind::Kinematic, true, Expect::Trigger},
        {BodyKind::Kinematic, true, BodyKind::Kinematic, true, Expect::Trigger},
        {BodyKind::Dynamic, false, BodyKind::Static, true, Expect::Trigger},
        {BodyKind::Dynamic, true, BodyKind::Dynamic, false, Expect::Trigger},
        {BodyKind::Static, true, BodyKind::Kinematic, false, Expect::Trigger},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        CallLog log;  // outlives the scene, whose listeners write to it
        Scene scene;
        Actor a = MakeActor<SphereCollider>(scene, log, "A", c.aKind, c.aTrigger, {-5, 0, 0});
        Actor b = MakeActor<BoxCollider>(scene, log, "B", c.bKind, c.bTrigger, {0, 0, 0});
        HeadlessRunner runner(scene);
        runner.Step(5);
        EXPECT_TRUE(log.lines.empty());
        a.root->transform().SetPosition({0.3f, 0.2f, 0.0f});
        runner.Step(12);
        a.root->transform().SetPosition({6.0f, 0.0f, 0.0f});
        runner.Step(12);

        std::size_t expectedLines = 0;
        for (const auto& [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            for (const std::string& receiver : Receivers(*self)) {
                const std::string prefix = receiver + " ";
                const std::string otherName = other->colliderObject->name;
                const int collisions = log.Count(prefix + "collision " + otherName);
                const int enters = log.Count(prefix + "enter " + otherName);
                const int exits = log.Count(prefix + "exit " + otherName);
                EXPECT_EQ(collisions, c.expect == Expect::Collision ? 1 : 0) << receiver;
                EXPECT_EQ(enters, c.expect == Expect::Trigger ? 1 : 0) << receiver;
                EXPECT_EQ(exits, c.expect == Expect::Trigger ? 1 : 0) << receiver;
                expectedLines += static_cast<std::size_t>(collisions + enters + exits);
            }
        }
        // Nothing reaches any other object (the root of a static actor has no body).
        EXPECT_EQ(log.lines.size(), expectedLines);
        if (c.expect == Expect::Collision) {
            const Collision& seen = a.root->GetComponent<Listener>()->lastCollision;
            EXPECT_EQ(seen.collider, b.collider);
            EXPECT_EQ(seen.rigidbody, b.body);
            // The other side's object is its body's object when it has a body.
            EXPECT_EQ(seen.gameObject, b.body ? b.root : b.colliderObject);
        }
    }
}

namespace {

enum class EndBy { ColliderOff, ObjectInactive, ObjectDestroyed, ColliderDestroyed };

const char* EndName(EndBy e) {
    switch (e) {
        case EndBy::ColliderOff:
            return "collider switched off";
        case EndBy::ObjectInactive:
            return "object deactivated";
        case EndBy::ObjectDestroyed:
            return "object destroyed";
        case EndBy::ColliderDestroyed:
            return "collider destroyed";
    }
    return "?";
}

}  // namespace

// An overlap ends with one exit call on each side that is still there to hear it, whichever side goes,
// and switching back on begins it again.
TEST(PhysicsEvents, SwitchingOffDeactivatingOrDestroyingEndsAnOverlapOnce) {
    for (EndBy end :
         {EndBy::ColliderOff, EndBy::ObjectInactive, EndBy::ObjectDestroyed, EndBy::ColliderDestroyed}) {
        for (bool endMover : {true, false}) {
            SCOPED_TRACE(std::string(EndName(end)) + (endMover ? " on the body" : " on the zone"));
            CallLog log;
            Scene scene;
            Actor mover = MakeActor<SphereCollider>(scene, log, "M", BodyKind::Kinematic, false, {0, 0, 0});
            Actor zone = MakeActor<BoxCollider>(scene, log, "Z", BodyKind::Static, true, {0.2f, 0, 0});
            HeadlessRunner runner(scene);
            runner.Step(3);
            ASSERT_EQ(log.Count("Z.col enter M.col"), 1);
            ASSERT_EQ(log.Count("M enter Z.col"), 1);

            Actor& gone = endMover ? mover : zone;
            Actor& stays = endMover ? zone : mover;
            const std::string goneName = gone.colliderObject->name, staysName = stays.colliderObject->name;
            const std::vector<std::string> goneReceivers = Receivers(gone), staysReceivers = Receivers(stays);
            switch (end) {
                case EndBy::ColliderOff:
                    gone.collider->SetEnabled(false);
                    break;
                case EndBy::ObjectInactive:
                    gone.root->SetActive(false);
                    break;
                case EndBy::ObjectDestroyed:
                    scene.Destroy(*gone.root);
                    break;
                case EndBy::ColliderDestroyed:
                    scene.Destroy(*gone.collider);
                    break;
            }
            runner.Step(6);
            for (const std::string& receiver : staysReceivers)
                EXPECT_EQ(log.Count(receiver + " exit " + goneName), 1) << receiver;
            // The side that went hears of it only if its objects are still active and not destroyed.
            const int goneHears = end == EndBy::ColliderOff || end == EndBy::ColliderDestroyed ? 1 : 0;
            for (const std::string& receiver : goneReceivers)
                EXPECT_EQ(log.Count(receiver + " exit " + staysName), goneHears) << receiver;
            // The enters at first, these exits, and nothing else.
            const std::size_t enters = staysReceivers.size() + goneReceivers.size();
            EXPECT_EQ(log.lines.size(), enters + staysReceivers.size() + goneReceivers.size() * goneHears);

            if (end == EndBy::ColliderOff || end == EndBy::ObjectInactive) {
                if (end == EndBy::ColliderOff) gone.collider->SetEnabled(true);
                if (end == EndBy::ObjectInactive) gone.root->SetActive(true);
                runner.Step(3);
                EXPECT_EQ(log.Count("Z.col enter M.col"), 2);
                EXPECT_EQ(log.Count("M.col enter Z.col"), 2);
            }
        }
    }
}

// Two overlaps begin in the same step; the first call destroys the body's object. The calls of that
// step come in creation order and skip the destroyed object; both zones hear one exit at the end of the
// frame.
TEST(PhysicsEvents, CallsOfAStepAreOrderedAndSkipAnObjectDestroyedByAnEarlierCall) {
    CallLog log;
    Scene scene;
    Actor mover = MakeActor<SphereCollider>(scene, log, "M", BodyKind::Kinematic, false, {-10, 0, 0});
    Actor first = MakeActor<BoxCollider>(scene, log, "Z1", BodyKind::Static, true, {0, 0, 0});
    Actor second = MakeActor<BoxCollider>(scene, log, "Z2", BodyKind::Static, true, {0.5f, 0, 0});
    mover.colliderObject->GetComponent<Listener>()->onCall = [&](const std::string& call, Collider&) {
        if (call == "enter") scene.Destroy(*mover.root);
    };
    HeadlessRunner runner(scene);
    runner.Step(3);
    mover.root->transform().SetPosition({0.25f, 0, 0});
    runner.Step(6);
    const std::vector<std::string> expected{
        "M.col enter Z1.col", "Z1.col enter M.col",  // pair (M, Z1): M's side first, then Z1's
        "Z2.col enter M.col",                        // pair (M, Z2): M is being destroyed
        "Z1.col exit M.col",  "Z2.col exit M.col",   // the end of the frame, before M goes
    };
    EXPECT_EQ(log.lines, expected);
    (void)first;
    (void)second;
}

// A body resting on the ground touches it once, however long it lies there; the collision tells each
// side where and from which side it was touched.
TEST(PhysicsEvents, RestingContactBeginsOnceWithPointAndNormals) {
    CallLog log;
    Scene scene;
    Actor ground = MakeActor<BoxCollider>(scene, log, "ground", BodyKind::Static, false, {0, -0.5f, 0},
                                          [](BoxCollider& b) {
                                              b.size = {20, 1, 20};
                                          });
    Actor ball = MakeActor<SphereCollider>(scene, log, "ball", BodyKind::Dynamic, false, {0, 2, 0},
                                           [](SphereCollider& s) { s.radius = 0.5f; });
    ball.body->useGravity = true;
    HeadlessRunner runner(scene);
    runner.StepSeconds(3.0);
    EXPECT_EQ(log.Count("ball collision ground.col"), 1);
    EXPECT_EQ(log.Count("ball.col collision ground.col"), 1);
    EXPECT_EQ(log.Count("ground.col collision ball.col"), 1);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_NEAR(ball.body->position().y, 0.5f, 0.02f);

    const Collision& onBall = ball.root->GetComponent<Listener>()->lastCollision;
    EXPECT_NEAR(onBall.contactPoint.y, 0.0f, 0.06f);  // halfway into the first step's overlap
    EXPECT_GT(onBall.normal.y, 0.99f);                // pushes the ball up
    EXPECT_EQ(onBall.gameObject, ground.colliderObject);
    EXPECT_EQ(onBall.rigidbody, nullptr);
    const Collision& onGround = ground.colliderObject->GetComponent<Listener>()->lastCollision;
    EXPECT_LT(onGround.normal.y, -0.99f);
    EXPECT_EQ(onGround.gameObject, ball.root);
    EXPECT_EQ(onGround.rigidbody, ball.body);
}

// A body with several child colliders: each contact names the child that touched.
TEST(PhysicsEvents, ChildCollidersOfOneBodyAreToldApart) {
    CallLog log;
    Scene scene;
    GameObject* root = nullptr;
    scene.Build([&] {
        root = &scene.CreateGameObject("body");
        auto& body = root->AddComponent<Rigidbody>();
        body.isKinematic = true;
        root->AddComponent<Listener>().log = &log;
        struct Part {
            const char* name;
            float x;
            bool trigger;
        };
        for (const Part& p : {Part{"left", -3, false}, Part{"middle", 0, false}, Part{"right", 3, true}}) {
            GameObject& child = scene.CreateGameObject(p.name, &root->transform());
            child.transform().SetLocalPosition({p.x, 0, 0});
            auto& s = child.AddComponent<SphereCollider>();
            s.radius = 0.5f;
            s.isTrigger = p.trigger;
            child.AddComponent<Listener>().log = &log;
        }
    });
    // Static zones under the left and middle spheres, a static wall under the right trigger.
    MakeActor<BoxCollider>(scene, log, "zoneL", BodyKind::Static, true, {-3, 10, 0});
    MakeActor<BoxCollider>(scene, log, "zoneM", BodyKind::Static, true, {0, 10, 0});
    MakeActor<BoxCollider>(scene, log, "wall", BodyKind::Static, false, {3, 10, 0});
    HeadlessRunner runner(scene);
    runner.Step(3);
    EXPECT_TRUE(log.lines.empty());
    root->transform().SetPosition({0, 10.2f, 0});
    runner.Step(3);
    EXPECT_EQ(log.Count("zoneL.col enter left"), 1);
    EXPECT_EQ(log.Count("zoneM.col enter middle"), 1);
    EXPECT_EQ(log.Count("wall.col enter right"), 1);
    EXPECT_EQ(log.Count("left enter zoneL.col"), 1);
    EXPECT_EQ(log.Count("middle enter zoneM.col"), 1);
    EXPECT_EQ(log.Count("right enter wall.col"), 1);
    EXPECT_EQ(log.Count("body enter zoneL.col"), 1);
    EXPECT_EQ(log.Count("body enter zoneM.col"), 1);
    EXPECT_EQ(log.Count("body enter wall.col"), 1);
    EXPECT_EQ(log.lines.size(), 9u);
}

// Moving a collider to another parent makes it follow that parent's body from the next step.
TEST(PhysicsEvents, ReparentedColliderBelongsToItsNewBody) {
    CallLog log;
    Scene scene;
    Actor first = MakeActor<SphereCollider>(scene, log, "first", BodyKind::Kinematic, false, {0, 0, 0});
    Actor second = MakeActor<SphereCollider>(scene, log, "second", BodyKind::Kinematic, false, {10, 0, 0});
    MakeActor<BoxCollider>(scene, log, "zone", BodyKind::Static, true, {10, 0, 0});
    HeadlessRunner runner(scene);
    runner.Step(3);
    log.lines.clear();
    second.colliderObject->SetActive(false);
    first.colliderObject->transform().SetParent(&second.root->transform(), false);
    runner.Step(3);
    EXPECT_EQ(first.collider->attachedRigidbody(), second.body);
    EXPECT_EQ(log.Count("second enter zone.col"), 1);
    EXPECT_EQ(log.Count("first.col enter zone.col"), 1);
    EXPECT_EQ(log.Count("first enter zone.col"), 0);
}

// Changing a body's kind, or a collider's trigger flag, mid-overlap: the overlap goes on where the
// rules still allow it and ends where they no longer do.
TEST(PhysicsEvents, ChangingBodyKindOrTriggerFlagMidOverlap) {
    CallLog log;
    Scene scene;
    Actor body = MakeActor<SphereCollider>(scene, log, "M", BodyKind::Kinematic, false, {0, 0, 0});
    MakeActor<BoxCollider>(scene, log, "Z", BodyKind::Static, true, {0.2f, 0, 0});
    HeadlessRunner runner(scene);
    runner.Step(3);
    ASSERT_EQ(log.lines.size(), 3u);
    body.body->isKinematic = false;  // gravity is off: it stays inside
    runner.Step(3);
    body.body->isKinematic = true;
    runner.Step(3);
    EXPECT_EQ(log.lines.size(), 3u);

    // The zone turns solid: the trigger overlap ends, and a kinematic body against a static collider
    // gives nothing more.
    scene.FindObjectOfType<BoxCollider>()->isTrigger = false;
    runner.Step(3);
    EXPECT_EQ(log.Count("Z.col exit M.col"), 1);
    EXPECT_EQ(log.Count("M exit Z.col"), 1);
    EXPECT_EQ(log.lines.size(), 6u);
}

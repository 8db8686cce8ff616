// Cost of one physics step with its contact and trigger calls, against Bullet stepping the same world
// directly in the same run (the engine's overhead: records, Transform sync, contact tracking, calls).
//
// BM_PhysicsStep/300: 100 kinematic capsules moved by MovePosition every step, 100 static trigger boxes
// they keep running through (overlaps begin and end every few steps, each call reaches a listener) and
// 100 static boxes beside them. The baseline builds the same shapes in a bare Bullet world, admits the
// same pairs (capsule with trigger), sets the capsules' poses and steps it, reading the contacts.
// "x_bullet" = per_step_us / bullet_step_us.
//
// BM_PhysicsFans/{0,1}: 800 bodies without colliders (the spectators) at rest (0) or jumping (1),
// against Bullet stepping 800 such bodies. At rest the engine leaves them asleep: x_bullet well below 1.
// Jumping they touch nothing, so they stay out of Bullet's world and the engine moves them itself:
// below 1 as well.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

using namespace engine;

namespace {

constexpr float STEP_SECONDS = 0.02f;

struct CallCounter final : Component {
    long calls = 0;
    void OnCollisionEnter(const Collision&) override { ++calls; }
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

struct Runner {
    Rigidbody* body = nullptr;
    glm::vec3 start{0.0f};
    float phase = 0.0f;
};

// Ten lanes along x, each with ten capsules that run to and fro across ten triggers; the static
// boxes stand beside the triggers, within reach of the capsules' bounding boxes.
std::vector<Runner> BuildField(Scene& scene, int bodiesEach) {
    std::vector<Runner> runners;
    scene.Build([&] {
        for (int lane = 0; lane < 10; ++lane) {
            const float z = static_cast<float>(lane) * 4.0f;
            for (int i = 0; i < bodiesEach; ++i) {
                const float x = -20.0f + static_cast<float>(i) * 4.0f;
                GameObject& capsule = scene.CreateGameObject("capsule");
                capsule.transform().SetPosition({x, 1.0f, z});
                auto& body = capsule.AddComponent<Rigidbody>();
                body.isKinematic = true;
                auto& shape = capsule.AddComponent<CapsuleCollider>();
                shape.radius = 0.3f;
                shape.height = 1.8f;
                capsule.AddComponent<CallCounter>();
                runners.push_back({&body, capsule.transform().position(), static_cast<float>(i) * 0.7f});

                GameObject& zone = scene.CreateGameObject("zone");
                zone.transform().SetPosition({x + 2.0f, 1.0f, z});
                auto& trigger = zone.AddComponent<BoxCollider>();
                trigger.isTrigger = true;
                trigger.size = {1.0f, 2.0f, 1.0f};
                zone.AddComponent<CallCounter>();

                GameObject& block = scene.CreateGameObject("block");
                block.transform().SetPosition({x + 2.0f, 1.0f, z + 1.2f});
                block.AddComponent<BoxCollider>().size = {1.0f, 2.0f, 0.6f};
            }
        }
    });
    return runners;
}

// One step: every capsule gets its next place, then the world steps and makes its calls.
void StepOnce(PhysicsWorld& world, std::vector<Runner>& runners, float t) {
    for (Runner& r : runners)
        r.body->MovePosition(r.start + glm::vec3(3.0f * std::sin(1.5f * t + r.phase), 0.0f, 0.0f));
    world.OnPhysicsStep(STEP_SECONDS);
}

// A bare Bullet world, set up as the engine sets up its own.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    BareWorld() {
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                      ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        world.setGravity(btVector3(0, -9.81f, 0));
    }
    ~BareWorld() {
        for (auto& o : objects) {
            if (auto* body = btRigidBody::upcast(o.get()))
                world.removeRigidBody(body);
            else
                world.removeCollisionObject(o.get());
        }
    }
    btRigidBody& AddBody(btCollisionShape* shape, float mass, const btVector3& at, bool kinematic, int group,
                         int mask) {
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        if (kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        btRigidBody& ref = *body;
        world.addRigidBody(&ref, group, mask);
        ref.forceActivationState(DISABLE_DEACTIVATION);
        objects.push_back(std::move(body));
        return ref;
    }
    void AddStatic(btCollisionShape* shape, const btVector3& at, bool trigger, int group, int mask) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        int flags = object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        world.addCollisionObject(object.get(), group, mask);
        object->forceActivationState(DISABLE_DEACTIVATION);
        objects.push_back(std::move(object));
    }
    int ContactPoints() {
        int points = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            points += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
        return points;
    }
};

// The field of BuildField in bare Bullet: capsules meet triggers only, as the engine's pair rules say.
double MeasureBareFieldMicros(int bodiesEach, int steps) {
    constexpr int CAPSULE = 1, TRIGGER = 2, SOLID = 4;
    BareWorld bare;
    bare.shapes.push_back(std::make_unique<btCapsuleShape>(0.3f, 1.2f));
    bare.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 1.0f, 0.5f)));
    bare.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 1.0f, 0.3f)));
    struct BareRunner {
        btRigidBody* body;
        btVector3 start;
        float phase;
    };
    std::vector<BareRunner> runners;
    for (int lane = 0; lane < 10; ++lane) {
        const float z = static_cast<float>(lane) * 4.0f;
        for (int i = 0; i < bodiesEach; ++i) {
            const float x = -20.0f + static_cast<float>(i) * 4.0f;
            btRigidBody& capsule =
                bare.AddBody(bare.shapes[0].get(), 0.0f, btVector3(x, 1, z), true, CAPSULE, TRIGGER);
            runners.push_back({&capsule, btVector3(x, 1, z), static_cast<float>(i) * 0.7f});
            bare.AddStatic(bare.shapes[1].get(), btVector3(x + 2, 1, z), true, TRIGGER, CAPSULE);
            bare.AddStatic(bare.shapes[2].get(), btVector3(x + 2, 1, z + 1.2f), false, SOLID, 0);
        }
    }
    float t = 0.0f;
    long points = 0;
    auto step = [&] {
        for (BareRunner& r : runners) {
            const btTransform pose(btQuaternion::getIdentity(),
                                   r.start + btVector3(3.0f * std::sin(1.5f * t + r.phase), 0, 0));
            r.body->getMotionState()->setWorldTransform(pose);
        }
        bare.world.stepSimulation(STEP_SECONDS, 0, STEP_SECONDS);
        points += bare.ContactPoints();
        t += STEP_SECONDS;
    };
    for (int i = 0; i < 50; ++i) step();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) step();
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(points);
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / steps;
}

void BM_PhysicsStep(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    Scene scene;
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    std::vector<Runner> runners = BuildField(scene, bodies / 30);
    float t = 0.0f;
    for (int i = 0; i < 50; ++i, t += STEP_SECONDS) StepOnce(world, runners, t);
    const double bareMicros = MeasureBareFieldMicros(bodies / 30, 2000);

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        StepOnce(world, runners, t);
        t += STEP_SECONDS;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double perStep =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());

    long calls = 0;
    for (const CallCounter* c : scene.FindObjectsOfType<CallCounter>()) calls += c->calls;
    state.counters["per_step_us"] = perStep;
    state.counters["bullet_step_us"] = bareMicros;
    state.counters["x_bullet"] = perStep / bareMicros;
    state.counters["calls_per_step"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations() + 50);
}

constexpr int FANS = 800;
constexpr float JUMP_SPEED = 4.0f;

// Bare Bullet stepping FANS bodies with a small sphere each and nothing to meet, jumping or not.
double MeasureBareFansMicros(bool jumping, int steps) {
    BareWorld bare;
    bare.shapes.push_back(std::make_unique<btSphereShape>(0.05f));
    std::vector<btRigidBody*> fans;
    for (int i = 0; i < FANS; ++i) {
        btRigidBody& b = bare.AddBody(bare.shapes[0].get(), 60.0f,
                                      btVector3(static_cast<float>(i % 40), 0, static_cast<float>(i / 40)), false,
                                      btBroadphaseProxy::DefaultFilter, 0);
        if (!jumping) b.setGravity(btVector3(0, 0, 0));
        fans.push_back(&b);
    }
    auto step = [&] {
        if (jumping)
            for (btRigidBody* b : fans)
                if (b->getWorldTransform().getOrigin().y() <= 0.0f && b->getLinearVelocity().y() < 0.0f)
                    b->setLinearVelocity(btVector3(0, JUMP_SPEED, 0));
        bare.world.stepSimulation(STEP_SECONDS, 0, STEP_SECONDS);
    };
    for (btRigidBody* b : fans)
        if (jumping) b->setLinearVelocity(btVector3(0, JUMP_SPEED, 0));
    for (int i = 0; i < 50; ++i) step();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) step();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / steps;
}

void BM_PhysicsFans(benchmark::State& state) {
    const bool jumping = state.range(0) != 0;
    Scene scene;
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    std::vector<Rigidbody*> fans;
    scene.Build([&] {
        GameObject& stand = scene.CreateGameObject("stand");
        for (int i = 0; i < FANS; ++i) {
            GameObject& fan = scene.CreateGameObject("fan", &stand.transform());
            fan.transform().SetLocalPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
            auto& body = fan.AddComponent<Rigidbody>();
            body.mass = 60.0f;
            body.useGravity = jumping;
            fans.push_back(&body);
        }
    });
    auto step = [&] {
        if (jumping)
            for (Rigidbody* b : fans)
                if (b->position().y <= 0.0f && b->velocity().y < 0.0f) b->SetVelocity({0, JUMP_SPEED, 0});
        world.OnPhysicsStep(STEP_SECONDS);
    };
    if (jumping)
        for (Rigidbody* b : fans) b->SetVelocity({0, JUMP_SPEED, 0});
    for (int i = 0; i < 50; ++i) step();
    const double bareMicros = MeasureBareFansMicros(jumping, 1000);

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const auto t1 = std::chrono::steady_clock::now();
    const double perStep =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["per_step_us"] = perStep;
    state.counters["bullet_step_us"] = bareMicros;
    state.counters["x_bullet"] = perStep / bareMicros;
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(300);
BENCHMARK(BM_PhysicsFans)->Arg(0)->Arg(1);

// Cost of one physics step with its contact and trigger calls.
//
// BM_PhysicsStep/0 steps an empty world; BM_PhysicsStep/300 a world of 100 kinematic capsules moved by
// MovePosition every step, 100 static trigger boxes they keep running through (so overlaps begin and
// end every few steps, and each call reaches a listener) and 100 static boxes. Read the "per_step_us"
// counter of each; "empty_step_us" is an empty world's step measured again inside the same benchmark,
// and "x_empty" = per_step_us / empty_step_us is the ratio to that baseline (about 1 for /0), which is
// what to compare between machines and runs rather than the absolute times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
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

double MeasureEmptyStepMicros() {
    Scene scene;
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    std::vector<Runner> none;
    constexpr int STEPS = 20000;
    for (int i = 0; i < 100; ++i) StepOnce(world, none, 0.0f);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < STEPS; ++i) StepOnce(world, none, 0.0f);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / STEPS;
}

void BM_PhysicsStep(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    Scene scene;
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();
    std::vector<Runner> runners = BuildField(scene, bodies / 30);
    float t = 0.0f;
    for (int i = 0; i < 50; ++i, t += STEP_SECONDS) StepOnce(world, runners, t);
    const double emptyMicros = MeasureEmptyStepMicros();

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
    state.counters["empty_step_us"] = emptyMicros;
    state.counters["x_empty"] = perStep / emptyMicros;
    state.counters["calls_per_step"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations() + 50);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(300);

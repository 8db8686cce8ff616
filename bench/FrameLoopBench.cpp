// Frame loop cost against the same work done without the engine, in the same run.
//
// BM_FrameLoop/N: a scene of N objects, half of them with a component whose Update turns an angle
// (the arithmetic), half with components that have no per-frame calls at all (like mesh parts), plus
// one Transform each. The baseline does the same arithmetic for the same N/2 angles in a plain loop over
// an array of the same objects through a virtual call. "x_direct" = per_frame_us / direct_us: the
// engine's price for lifecycle bookkeeping (what the frame loop visits beyond the work itself).
//
// BM_LevelRemoval/N: a level tree of N objects (a root, rows of seats, a component on each) is built
// and destroyed in one frame; the baseline frees the same number of objects (each with a name and a
// component) directly.
// "ns_per_object" stays flat from 1,000 to 16,000 objects when removal is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// The arithmetic both sides do.
inline void Turn(float& angle, float dt) {
    angle += dt * 90.0f;
    if (angle > 360.0f) angle -= 360.0f;
}

struct Spinner final : Component {
    float angle = 0.0f;
    void Update() override { Turn(angle, Time().deltaTime); }
};

// Per-frame silent: no Update, LateUpdate or FixedUpdate.
struct Decor final : Component {
    int tint = 0;
};

// The baseline's objects: one virtual call each, like a component's Update.
struct DirectSpinner {
    virtual ~DirectSpinner() = default;
    virtual void Update(float dt) { Turn(angle, dt); }
    float angle = 0.0f;
};

template <class Work>
double MicrosPerCall(int calls, const Work& work) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / calls;
}

void BM_FrameLoop(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Scene scene;
    scene.time().fixedDeltaTime = 0.0f;  // no physics here
    scene.Build([&] {
        for (int i = 0; i < objects; ++i) {
            GameObject& go = scene.CreateGameObject("obj");
            if (i % 2 == 0)
                go.AddComponent<Spinner>();
            else
                go.AddComponent<Decor>();
        }
    });
    for (int i = 0; i < 10; ++i) scene.RunFrame(FRAME_SECONDS);

    std::vector<std::unique_ptr<DirectSpinner>> direct;
    for (int i = 0; i < objects / 2; ++i) direct.push_back(std::make_unique<DirectSpinner>());
    const auto directFrame = [&] {
        for (auto& d : direct) d->Update(FRAME_SECONDS);
        benchmark::ClobberMemory();
    };
    const int calls = std::max(200, 2'000'000 / std::max(objects, 1));
    MicrosPerCall(calls / 10, directFrame);
    const double directMicros = MicrosPerCall(calls, directFrame);

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) scene.RunFrame(FRAME_SECONDS);
    const auto t1 = std::chrono::steady_clock::now();
    const double perFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() /
                            static_cast<double>(state.iterations());
    state.counters["per_frame_us"] = perFrame;
    state.counters["direct_us"] = directMicros;
    state.counters["x_direct"] = perFrame / directMicros;
}

void BuildLevel(Scene& scene, int objects, GameObject*& root) {
    scene.Build([&] {
        root = &scene.CreateGameObject("level");
        GameObject* row = nullptr;
        for (int i = 1; i < objects; ++i) {
            if (i % 20 == 1) {
                row = &scene.CreateGameObject("row", &root->transform());
                continue;
            }
            scene.CreateGameObject("seat", &row->transform()).AddComponent<Decor>();
        }
    });
}

void BM_LevelRemoval(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Scene scene;
    scene.time().fixedDeltaTime = 0.0f;
    // Other objects of the scene that stay (the game's screens and systems).
    scene.Build([&] {
        for (int i = 0; i < 2000; ++i) scene.CreateGameObject("stays").AddComponent<Spinner>();
    });
    scene.RunFrame(FRAME_SECONDS);

    // The baseline: the same number of objects, each with a name and a component, freed directly.
    struct Plain {
        std::string name;
        std::vector<std::unique_ptr<DirectSpinner>> parts;
    };
    double directMicros = 0.0;
    constexpr int DIRECT_RUNS = 5;
    for (int run = 0; run < DIRECT_RUNS; ++run) {
        std::vector<std::unique_ptr<Plain>> level;
        level.reserve(static_cast<std::size_t>(objects));
        for (int i = 0; i < objects; ++i) {
            level.push_back(std::make_unique<Plain>());
            level.back()->name = "seat";
            level.back()->parts.push_back(std::make_unique<DirectSpinner>());
        }
        benchmark::DoNotOptimize(level.data());
        const auto t0 = std::chrono::steady_clock::now();
        level.clear();
        directMicros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    directMicros /= DIRECT_RUNS;

    double removal = 0.0;
    for (auto _ : state) {
        GameObject* root = nullptr;
        BuildLevel(scene, objects, root);
        scene.RunFrame(FRAME_SECONDS);
        scene.Destroy(*root);
        const auto t0 = std::chrono::steady_clock::now();
        scene.RunFrame(FRAME_SECONDS);  // the removal happens at the end of this frame
        removal += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    const double perRemoval = removal / static_cast<double>(state.iterations());
    state.counters["removal_us"] = perRemoval;
    state.counters["ns_per_object"] = perRemoval * 1000.0 / objects;
    state.counters["direct_us"] = directMicros;
    state.counters["x_direct"] = perRemoval / directMicros;
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(8000);
BENCHMARK(BM_LevelRemoval)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

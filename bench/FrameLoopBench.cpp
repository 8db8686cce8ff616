// Frame loop cost. Read BM_FrameLoop/1000 against BM_FrameLoop/0 (the empty loop) from the same run:
// the "per_frame_us" counters give both and "x_empty" gives the ratio directly.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

struct Spinner final : Component {
    float angle = 0.0f;
    void Update() override {
        angle += Time().deltaTime * 90.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
};

struct Pulser final : Component {
    int beats = 0;
    Routine Beat() {
        for (;;) {
            ++beats;
            co_await Seconds(0.05);
        }
    }
    Routine EveryFrame() {
        for (;;) {
            ++beats;
            co_await NextFrame();
        }
    }
};

double MeasureEmptyFrameMicros() {
    Scene scene;
    constexpr int FRAMES = 2000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) scene.RunFrame(1.0f / 60.0f);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / FRAMES;
}

void BM_FrameLoop(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    Scene scene;
    scene.Build([&] {
        for (int i = 0; i < components; ++i) {
            GameObject& parent = scene.CreateGameObject("obj");
            parent.AddComponent<Spinner>();
        }
    });
    if (components > 0) {
        // 200 live routines: half wait on game time, half every frame.
        GameObject& host = scene.CreateGameObject("routines");
        for (int i = 0; i < 200; ++i) {
            auto& p = host.AddComponent<Pulser>();
            p.StartRoutine(i % 2 ? p.Beat() : p.EveryFrame());
        }
    }
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0f / 60.0f);
    const double emptyMicros = MeasureEmptyFrameMicros();

    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) scene.RunFrame(1.0f / 60.0f);
    const auto t1 = std::chrono::steady_clock::now();
    const double perFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() /
                            static_cast<double>(state.iterations());
    state.counters["per_frame_us"] = perFrame;
    state.counters["empty_frame_us"] = emptyMicros;
    state.counters["x_empty"] = perFrame / emptyMicros;
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(0)->Arg(1000);

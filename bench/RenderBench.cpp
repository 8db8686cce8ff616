// The game's frames drawn offscreen at the reference 1080 x 1920, each against an empty frame (clear
// and read back only, nothing to draw) in the same GL context and the same run: "x_clear_readback"
// is what a game frame costs in empty frames. "draw_calls" and "triangles" are what the frame sent.
//
// BM_GameFrame/L/S/I: the round of level L under way (its thrower aiming), S samples of
// multisampling, instancing on (I = 1) or every mesh drawn by itself (I = 0).
// BM_PlayedLevel/L: the bot plays level L with every frame drawn; the counters are the median and the
// largest draw calls and triangles of those frames and the median cost of a drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/services/Services.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/core/GameCore.hpp"
#include "game/data/GameData.hpp"
#include "game/data/UserData.hpp"
#include "game/scene/GameScene.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace {

constexpr int W = 1080;
constexpr int H = 1920;
constexpr int EMPTY_FRAMES = 30;

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A services context over a fresh scratch data folder (kept for the run) holding a saved progress
// at `level`.
std::unique_ptr<engine::Services> ServicesAt(int level) {
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "huck-render-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Services::Settings settings;
    settings.dataFolder = folder.string();
    settings.assetsFolder = HUCK_ASSETS_DIR;
    auto services = std::make_unique<engine::Services>(std::move(settings));
    huck::UserData record;
    record.level = level;
    record.dataVersion = huck::GameData::USER_DATA_VERSION;
    huck::SettingsUtils::Save(*services, huck::UserData::USER_DATA_KEY, record);
    return services;
}

// The baseline: the same context clearing an empty scene and reading it back.
double ClearReadbackMillis(engine::OffscreenRenderer& offscreen) {
    engine::Scene empty;
    empty.SetScreenSize(W, H);
    offscreen.Render(empty);
    benchmark::DoNotOptimize(offscreen.ReadPixels());
    const auto t0 = Clock::now();
    for (int i = 0; i < EMPTY_FRAMES; ++i) {
        offscreen.Render(empty);
        benchmark::DoNotOptimize(offscreen.ReadPixels());
    }
    return Millis(Clock::now() - t0) / EMPTY_FRAMES;
}

// The game scene at `level`, its round started (a match level's start screen tapped away).
struct Game {
    std::unique_ptr<engine::Services> services;
    engine::Scene scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
    bool ok = false;

    explicit Game(int level) {
        services = ServicesAt(level);
        services->Attach(scene);
        scene.SetScreenSize(W, H);
        ok = huck::BuildGameScene(scene, services->assetsFolder.string());
        runner = std::make_unique<engine::HeadlessRunner>(scene, 3);
        if (!ok) return;
        runner->StepSeconds(1.0);
        if (auto* core = scene.FindObjectOfType<huck::GameCore>(); core && level > 10) core->PlayButtonPressed();
        runner->StepSeconds(1.5);
    }
};

void BM_GameFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int samples = static_cast<int>(state.range(1));
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(W, H, samples, &error);
    if (!offscreen) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    offscreen->renderer().SetInstancing(state.range(2) != 0);
    Game game(level);
    if (!game.ok) {
        state.SkipWithError("the game scene did not build");
        return;
    }
    const double emptyMs = ClearReadbackMillis(*offscreen);
    for (int i = 0; i < 3; ++i) {  // uploads and shader variants out of the way
        offscreen->Render(game.scene);
        benchmark::DoNotOptimize(offscreen->ReadPixels());
    }
    const auto t0 = Clock::now();
    for (auto _ : state) {
        offscreen->Render(game.scene);
        benchmark::DoNotOptimize(offscreen->ReadPixels());
    }
    const double ms = Millis(Clock::now() - t0) / static_cast<double>(state.iterations());
    const engine::RenderStats& stats = offscreen->renderer().LastFrameStats();
    state.counters["ms_per_frame"] = ms;
    state.counters["clear_readback_ms"] = emptyMs;
    state.counters["x_clear_readback"] = ms / emptyMs;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}

// Draws each frame of a played level, reads it back (as the baseline does) and keeps what it cost and
// what the renderer sent.
class StatsProbe final : public engine::RenderDevice {
public:
    explicit StatsProbe(engine::OffscreenRenderer& offscreen) : offscreen_(offscreen) {}
    // The render system asks for the size just before it gathers the frame: the clock starts there,
    // so the gathering counts too.
    glm::ivec2 TargetSize() const override {
        start_ = Clock::now();
        return offscreen_.renderer().TargetSize();
    }
    void Render(const engine::RenderFrame& frame) override {
        const auto t0 = start_;
        offscreen_.renderer().Render(frame);
        benchmark::DoNotOptimize(offscreen_.ReadPixels());
        millis.push_back(Millis(Clock::now() - t0));
        drawCalls.push_back(offscreen_.renderer().LastFrameStats().drawCalls);
        triangles.push_back(static_cast<double>(offscreen_.renderer().LastFrameStats().triangles));
    }
    std::vector<double> millis;
    std::vector<double> drawCalls;
    std::vector<double> triangles;

private:
    engine::OffscreenRenderer& offscreen_;
    mutable Clock::time_point start_;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_PlayedLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(W, H, 4, &error);
    if (!offscreen) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    const double emptyMs = ClearReadbackMillis(*offscreen);
    StatsProbe probe(*offscreen);
    bool passed = true;
    for (auto _ : state) {
        const std::unique_ptr<engine::Services> services = ServicesAt(level);
        engine::Scene scene;
        services->Attach(scene);
        scene.SetScreenSize(W, H);
        if (!huck::BuildGameScene(scene, services->assetsFolder.string())) {
            state.SkipWithError("the game scene did not build");
            return;
        }
        scene.GetSystem<engine::RenderSystem>().SetDevice(&probe);
        engine::HeadlessRunner runner(scene, 3);
        huck::AutoplayRun run(scene, runner, 3);
        const auto results = run.Play(1);
        passed = passed && !results.empty() && results.front().passed;
        scene.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
    }
    if (!passed) state.SkipWithError("the bot did not pass the level");
    state.counters["frames"] = static_cast<double>(probe.drawCalls.size());
    state.counters["draw_calls_p50"] = Percentile(probe.drawCalls, 0.5);
    state.counters["draw_calls_max"] = Percentile(probe.drawCalls, 1.0);
    state.counters["triangles_p50"] = Percentile(probe.triangles, 0.5);
    state.counters["triangles_max"] = Percentile(probe.triangles, 1.0);
    state.counters["render_ms_p50"] = Percentile(probe.millis, 0.5);
    state.counters["render_ms_max"] = Percentile(probe.millis, 1.0);
    state.counters["clear_readback_ms"] = emptyMs;
    state.counters["x_clear_readback_p50"] = Percentile(probe.millis, 0.5) / emptyMs;
}

}  // namespace

// Level 3 (an easy template), 17 (the ordinary template with the most figures).
BENCHMARK(BM_GameFrame)
    ->Args({17, 4, 1})
    ->Args({17, 0, 1})
    ->Args({17, 4, 0})
    ->Args({3, 4, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_PlayedLevel)->Arg(3)->Arg(17)->Iterations(1)->Unit(benchmark::kSecond);

// The shop's frame drawn offscreen (540 x 960, 4 samples) with its turning 3-D preview figure against
// the same frame with the preview switched off, alternating in the same run and the same GL context:
// "x_without_preview" is what the frame costs in frames without it, "preview_ms" the difference. Each
// frame is read back, so the GPU's work is in the time (a software rasterizer draws at the read).
//
// BM_ShopFrame: the shop open on the body section, its item pictures drawn beforehand.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/services/Services.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/data/UserData.hpp"
#include "game/scene/GameScene.hpp"
#include "game/shop/ShopPreviewFigure.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace {

constexpr int W = 540;
constexpr int H = 960;

using Clock = std::chrono::steady_clock;

void BM_ShopFrame(benchmark::State& state) {
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(W, H, 4, &error);
    if (!offscreen) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "huck-shop-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Services::Settings settings;
    settings.dataFolder = folder.string();
    settings.assetsFolder = HUCK_ASSETS_DIR;
    engine::Services services(std::move(settings));
    huck::UserData record;
    record.level = 12;
    record.dataVersion = huck::GameData::USER_DATA_VERSION;
    huck::SettingsUtils::Save(services, huck::UserData::USER_DATA_KEY, record);

    engine::Scene scene;
    services.Attach(scene);
    scene.SetScreenSize(W, H);
    engine::RenderSystem& render = scene.GetSystem<engine::RenderSystem>();
    render.SetDevice(&offscreen->renderer());
    if (!huck::BuildGameScene(scene, services.assetsFolder.string())) {
        render.SetDevice(nullptr);
        state.SkipWithError("the game scene did not build");
        return;
    }
    engine::HeadlessRunner runner(scene, 1);
    runner.Step(30);
    huck::GameUI* ui = scene.FindObjectOfType<huck::GameUI>();
    ui->ActivateShopScreenUI();
    runner.Step(60);  // the shop's entrance and its pictures
    huck::ShopPreviewFigure* preview = ui->shopScreeUI->demonstrationClothing.Get();

    auto frameMs = [&] {
        const auto start = Clock::now();
        runner.Step();
        offscreen->ReadPixels();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double with = 0.0, without = 0.0, drawMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        preview->SetEnabled(true);
        with += frameMs();
        drawMs += preview->lastDrawSeconds() * 1000.0;
        preview->SetEnabled(false);
        without += frameMs();
        ++frames;
    }
    preview->SetEnabled(true);
    render.SetDevice(nullptr);
    state.counters["with_preview_ms"] = with / frames;
    state.counters["without_preview_ms"] = without / frames;
    state.counters["preview_ms"] = (with - without) / frames;
    state.counters["preview_cpu_ms"] = drawMs / frames;
    state.counters["x_without_preview"] = with / without;
}

}  // namespace

BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

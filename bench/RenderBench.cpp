// Cost of a full game-like frame drawn offscreen at the reference 1080 x 1920 against an empty frame
// (clear and read back only) measured in the same run, with and without multisampling. Read
// "ms_per_frame" and "x_empty".
#include <filesystem>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

using namespace engine;

namespace {

constexpr int W = 1080;
constexpr int H = 1920;

struct Orbit final : Component {
    float phase = 0.0f;
    void Update() override {
        phase += Time().deltaTime * 2.0f;
        transform().SetPosition(
            {std::cos(phase) * 4.0f, 1.5f + std::sin(phase * 2.0f), 8.0f + std::sin(phase) * 4.0f});
    }
};

void BuildBusyScene(Scene& scene) {
    scene.SetScreenSize(W, H);
    GameObject& cam = scene.CreateGameObject("Camera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 8, -10});
    cam.transform().LookAt(glm::vec3(0, 0, 10));
    scene.CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().SetLocalScale({6, 1, 6});
    ground.AddComponent<MeshRenderer>().primitive = PrimitiveType::Plane;
    // 150 meshes: a mix of primitives, a third casting shadows.
    const PrimitiveType kinds[] = {PrimitiveType::Capsule,  PrimitiveType::Sphere, PrimitiveType::Box,
                                   PrimitiveType::Cylinder, PrimitiveType::Cone,   PrimitiveType::Disc};
    for (int i = 0; i < 149; ++i) {
        GameObject& go = scene.CreateGameObject("Mesh");
        go.transform().SetPosition(
            {static_cast<float>(i % 10) * 1.6f - 7.2f, 0.6f, static_cast<float>(i / 10) * 1.8f});
        go.transform().SetLocalScale(glm::vec3(0.6f));
        auto& m = go.AddComponent<MeshRenderer>();
        m.primitive = kinds[i % 6];
        m.color = {0.3f + 0.05f * static_cast<float>(i % 10), 0.5f, 0.8f, 1.0f};
        m.castShadow = i % 3 == 0;
    }
    // Three trails and two particle systems on moving objects.
    for (int i = 0; i < 3; ++i) {
        GameObject& go = scene.CreateGameObject("Trail");
        go.AddComponent<Orbit>().phase = static_cast<float>(i) * 2.0f;
        go.AddComponent<TrailRenderer>().minVertexDistance = 0.05f;
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& go = scene.CreateGameObject("Particles");
        go.transform().SetPosition({static_cast<float>(i) * 4.0f - 2.0f, 1.0f, 6.0f});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.randomSeed = static_cast<std::uint64_t>(i + 1);
        ps.rateOverTime = 120.0f;
        ps.startLifetime = 1.0f;
        ps.startSpeed = 2.0f;
    }
    // The 29-point aim line with a dash texture.
    auto dashes = Material::Create();
    dashes->SetMainTexture(Texture::Dashes());
    auto& line = scene.CreateGameObject("Aim").AddComponent<LineRenderer>();
    line.sharedMaterial = dashes;
    line.textureMode = LineRenderer::TextureMode::Tile;
    line.SetWidth(0.3f);
    std::vector<glm::vec3> pts;
    for (int i = 0; i < 29; ++i) {
        const float t = static_cast<float>(i) / 28.0f;
        pts.push_back({std::sin(t * 3.14f) * 3.0f, 1.2f, t * 14.0f});
    }
    line.SetPositions(pts);
    // 40 widgets: panels, labels, buttons and a radial gauge.
    Canvas& canvas = UiFactory::CreateCanvas(scene, "HUD");
    for (int i = 0; i < 10; ++i) {
        Image& img = UiFactory::CreateImage(scene, "Panel", canvas.transform(), {1, 1, 1, 0.5f},
                                            SpriteShape::RoundedRect);
        img.rectTransform()->AnchorAt({0.1f * static_cast<float>(i) + 0.05f, 0.9f});
        img.shadowColor = {0, 0, 0, 0.2f};
        Text& t = UiFactory::CreateText(scene, "Label", canvas.transform(), "SCORE 12", 40.0f);
        t.rectTransform()->AnchorAt({0.1f * static_cast<float>(i) + 0.05f, 0.8f});
        Image& gauge =
            UiFactory::CreateImage(scene, "Gauge", canvas.transform(), {0.3f, 0.6f, 1, 1}, SpriteShape::Ring);
        gauge.rectTransform()->AnchorAt({0.1f * static_cast<float>(i) + 0.05f, 0.7f});
        gauge.fillMethod = FillMethod::Radial360;
        gauge.fillAmount = 0.6f;
    }
    for (int i = 0; i < 5; ++i) {
        // A button is two widgets: its image and its label.
        Button& b = UiFactory::CreateButton(scene, "Button", canvas.transform(), "PLAY", {1, 0.5f, 0.3f, 1});
        b.GetComponent<RectTransform>()->AnchorAt({0.5f, 0.1f + 0.1f * static_cast<float>(i)});
    }
}

double MillisPerFrame(OffscreenRenderer& offscreen, Scene& scene, HeadlessRunner& runner, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        runner.Step(1);
        offscreen.Render(scene);
        benchmark::DoNotOptimize(offscreen.ReadPixels());
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

void BM_RenderFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    const int samples = static_cast<int>(state.range(1));
    auto offscreen = OffscreenRenderer::Create(W, H, samples);
    if (!offscreen) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    // The baseline: the same context, a scene with nothing to draw.
    Scene empty;
    empty.SetScreenSize(W, H);
    HeadlessRunner emptyRunner(empty);
    MillisPerFrame(*offscreen, empty, emptyRunner, 3);
    const double emptyMs = MillisPerFrame(*offscreen, empty, emptyRunner, 20);

    // The context brings the UI font; nothing here writes to its data folder.
    engine::Services::Settings settings;
    settings.dataFolder = (std::filesystem::temp_directory_path() / "huck-render-bench").string();
    engine::Services services(std::move(settings));
    Scene scene;
    services.Attach(scene);
    if (busy) BuildBusyScene(scene);
    scene.SetScreenSize(W, H);
    HeadlessRunner runner(scene);
    MillisPerFrame(*offscreen, scene, runner, 10);  // warm caches, fill particles and trails
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runner.Step(1);
        offscreen->Render(scene);
        benchmark::DoNotOptimize(offscreen->ReadPixels());
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double ms =
        std::chrono::duration<double, std::milli>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = ms;
    state.counters["empty_ms"] = emptyMs;
    state.counters["x_empty"] = ms / emptyMs;
}

}  // namespace

// Arguments: busy scene (0/1), multisampling (0 or 4 samples).
BENCHMARK(BM_RenderFrame)
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

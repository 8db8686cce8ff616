// One frame of a level whose densest zone is current with every opponent running, defending and
// side-stepping, against the same level with its opponents standing (same run). Read the
// "per_frame_us" counters; "x_standing" is the ratio of the defending frame to the standing one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/Services.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/Opponent.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/playfield/Zone.hpp"
#include "game/scene/DataHub.hpp"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

const huck::PlayfieldLibrary& Library() {
    static const huck::PlayfieldLibrary lib = [] {
        std::vector<std::string> errors;
        auto loaded = huck::PlayfieldLibrary::Load(HUCK_ASSETS_DIR, 10, errors);
        for (const auto& e : errors) std::cerr << e << "\n";
        if (!loaded) std::abort();
        return *loaded;
    }();
    return lib;
}

// The ordinary template and zone with the most opponents.
struct Densest {
    std::size_t level = 0;
    int zone = 0;
    std::size_t opponents = 0;
};

Densest FindDensest(const huck::PlayfieldLibrary& lib) {
    Densest best;
    for (std::size_t l = 0; l < lib.levels.size(); ++l) {
        const auto& content = *lib.levels[l];
        for (std::size_t z = 0; z + 1 < content.zonesToSpawn.size(); ++z) {
            const std::size_t n = content.zones.at(content.zonesToSpawn[z]).opponents.size();
            if (n > best.opponents) best = {l, static_cast<int>(z), n};
        }
    }
    return best;
}

// A services context over a scratch data folder (the data hub saves progress).
engine::Services::Settings ScratchSettings() {
    const auto scratch = std::filesystem::temp_directory_path() / "huck-playfield-bench";
    std::filesystem::create_directories(scratch);
    engine::Services::Settings settings;
    settings.dataFolder = scratch.string();
    return settings;
}

struct PlayingLevel {
    engine::Services services{ScratchSettings()};
    engine::Scene scene;
    huck::GameData* data = nullptr;
    huck::Level* level = nullptr;

    PlayingLevel(bool defending) {
        const auto& lib = Library();
        const Densest densest = FindDensest(lib);
        services.Attach(scene);
        scene.Build([&] { data = huck::AddDataHub(scene.CreateGameObject("Game")).data; });
        lib.Apply(*data);
        data->CurrentZoneIndex = densest.zone;
        engine::GameObject& go =
            scene.Instantiate(lib.levelPrefabs[densest.level], glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        level = go.GetComponent<huck::Level>();
        data->currentLevel = level;
        data->isPlaying = true;
        engine::HeadlessRunner runner(scene, 1, FRAME_SECONDS);
        runner.Step(2);
        if (defending) level->ActivateCurrentOpponents();
        runner.Step(90);  // the runners reach their radius and sweep
    }
};

// Runs the benchmark's frames; gives the microseconds one of them took on average.
double Run(benchmark::State& state, bool defending) {
    PlayingLevel playing(defending);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) playing.scene.RunFrame(FRAME_SECONDS);
    const auto t1 = std::chrono::steady_clock::now();
    state.counters["opponents"] = static_cast<double>(playing.level->CurrentZone()->Opponents.size());
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
}

double MeasureMicros(bool defending) {
    PlayingLevel playing(defending);
    constexpr int FRAMES = 900;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) playing.scene.RunFrame(FRAME_SECONDS);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / FRAMES;
}

void BM_PlayfieldFrameStanding(benchmark::State& state) {
    state.counters["per_frame_us"] = Run(state, false);
}

void BM_PlayfieldFrameDefending(benchmark::State& state) {
    Run(state, true);
    // Standing before and after, so a drift of the machine does not pass for the defence's cost.
    const double before = MeasureMicros(false);
    const double defending = MeasureMicros(true);
    const double standing = 0.5 * (before + MeasureMicros(false));
    state.counters["per_frame_us"] = defending;
    state.counters["x_standing"] = defending / standing;
}

}  // namespace

BENCHMARK(BM_PlayfieldFrameStanding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayfieldFrameDefending)->Unit(benchmark::kMicrosecond);

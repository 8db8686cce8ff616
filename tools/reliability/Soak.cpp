// Long runs of the game headless with its invariants watched every frame.
//
//     huck_soak levels N DATA_DIR     the bot plays N levels in a row
//     huck_soak monkey SECONDS DATA_DIR   random presses, drags and taps for SECONDS of game time
//
// Every frame: money >= 0, level >= 1, the league position inside the points table, the fever
// gauge from 0 (up to a little past 1 when full), the section unlock progress in [0, 1]. Per level (per game minute for the monkey): the scene's object count and the
// resident memory, reported for the first and the last stretch so growth shows. Exits 1 when an
// invariant broke, the objects or the memory grew, or the bot got stuck.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/AssetsFolder.hpp"
#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/data/GameData.hpp"
#include "game/scene/GameScene.hpp"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Checks the game's invariants once per frame, after everything else has run.
class InvariantWatch : public engine::Component {
public:
    void Start() override { data_ = scene().FindObjectOfType<huck::GameData>(); }
    void LateUpdate() override {
        if (!data_) return;
        ++frames_;
        const huck::UserData& u = data_->userData;
        Check(u.money >= 0, "money " + std::to_string(u.money) + " < 0");
        Check(u.level >= 1 && u.level <= huck::UserData::MAX_COUNT, "level " + std::to_string(u.level));
        Check(u.currentLeaguePos >= 0 && u.currentLeaguePos < static_cast<int>(data_->DotsStack.size()),
              "league position " + std::to_string(u.currentLeaguePos));
        // Full at 1 or more; the catch that fills it may carry it a little past 1 until it is spent.
        // It may dip one decrement below 0 for a frame before the round flow clamps it.
        // Once a round is lost its disc may still bounce through risk zones and add to it; the next
        // round (or the revive) starts it from 0, so it is judged while a round is in play.
        Check(!data_->isPlaying ||
                  (data_->FeverProgression >= -data_->FeverDecrement && data_->FeverProgression < 2.0f),
              "fever gauge " + std::to_string(data_->FeverProgression));
        Check(u.sectionUnlockProgress >= 0.0f && u.sectionUnlockProgress <= 1.0f,
              "section unlock progress " + std::to_string(u.sectionUnlockProgress));
    }
    long frames() const { return frames_; }
    int broken() const { return broken_; }

private:
    void Check(bool holds, const std::string& what) {
        if (holds) return;
        if (broken_++ < 20) std::fprintf(stderr, "frame %ld: invariant broken: %s\n", frames_, what.c_str());
    }
    huck::GameData* data_ = nullptr;
    long frames_ = 0;
    int broken_ = 0;
};

struct Sample {
    std::size_t objects;
    long residentKib;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ADDRESS_SANITIZED = true;
#else
constexpr bool ADDRESS_SANITIZED = false;
#endif
#else
constexpr bool ADDRESS_SANITIZED = false;
#endif

// Averages of the first and the last `stretch` samples (after `warmUp` samples), and whether the
// last grew past the first. `judgeObjects`: whether the object count must stay flat too (it follows
// the level being played, so only a run over many levels can judge it). `againstFirstHalfPeak`: the
// memory of the last stretch is judged against the most the first half of the run held rather than
// against the first stretch (a run that climbs through the levels slowly meets bigger levels as it
// goes, and its memory follows them up before it levels off; a leak keeps growing past that).
bool ReportGrowth(std::vector<Sample> samples, std::size_t stretch, const char* unit, std::size_t warmUp,
                  bool judgeObjects, bool againstFirstHalfPeak = false) {
    if (samples.size() > warmUp + 2) samples.erase(samples.begin(), samples.begin() + static_cast<long>(warmUp));
    if (samples.size() < 2) return true;
    // Two whole stretches make a judgement; a shorter run (the leak check's) only shows the figures.
    const bool judged = samples.size() >= 2 * stretch;
    stretch = std::max<std::size_t>(1, std::min(stretch, samples.size() / 2));
    auto average = [&](std::size_t from, auto field) {
        double sum = 0;
        for (std::size_t i = from; i < from + stretch; ++i) sum += static_cast<double>(field(samples[i]));
        return sum / static_cast<double>(stretch);
    };
    const auto objects = [](const Sample& s) { return s.objects; };
    const auto memory = [](const Sample& s) { return s.residentKib; };
    const double firstObjects = average(0, objects), lastObjects = average(samples.size() - stretch, objects);
    const double firstKib = average(0, memory), lastKib = average(samples.size() - stretch, memory);
    std::size_t maxObjects = 0;
    for (const Sample& s : samples) maxObjects = std::max(maxObjects, s.objects);
    std::printf("objects: first %zu %s %.1f, last %zu %.1f, most %zu\n", stretch, unit, firstObjects, stretch,
                lastObjects, maxObjects);
    std::printf("resident memory: first %zu %s %.0f KiB, last %zu %.0f KiB (%+.1f%%)\n", stretch, unit, firstKib,
                stretch, lastKib, 100.0 * (lastKib - firstKib) / firstKib);
    if (!judged) {
        std::printf("growth not judged: a run of %zu %s is shorter than two stretches\n", samples.size(), unit);
        return true;
    }
    double baselineKib = firstKib;
    if (againstFirstHalfPeak) {
        long peak = 0;
        for (std::size_t i = 0; i < samples.size() / 2; ++i) peak = std::max(peak, samples[i].residentKib);
        baselineKib = static_cast<double>(peak);
        std::printf("resident memory: most in the first half %ld KiB, last %zu %s %.0f KiB (%+.1f%%)\n", peak, stretch,
                    unit, lastKib, 100.0 * (lastKib - baselineKib) / baselineKib);
    }
    // Flat: no more objects, and memory within 5% (the allocator's own slack). AddressSanitizer keeps
    // freed memory in quarantine, so there only the objects are judged.
    return (!judgeObjects || lastObjects <= firstObjects * 1.01 + 1) &&
           (ADDRESS_SANITIZED || lastKib <= baselineKib * 1.05);
}

int Levels(engine::Scene& scene, engine::HeadlessRunner& runner, InvariantWatch& watch, int levels) {
    huck::AutoplayRun run(scene, runner, 7);
    run.controlPauseSeconds = 0.0f;
    std::vector<Sample> samples;
    int passed = 0;
    const auto results = run.Play(levels, [&](const huck::AutoplayLevelResult& r) {
        passed += r.passed;
        samples.push_back({scene.objectCount(), ResidentKib()});
        if (samples.size() % 500 == 0) {
            std::printf("%zu levels (level %d), %ld frames, %zu objects, %ld KiB\n", samples.size(), r.level,
                        watch.frames(), samples.back().objects, samples.back().residentKib);
            std::fflush(stdout);
        }
    });
    std::printf("levels played %zu, passed %d, frames %ld, invariants broken %d\n", results.size(), passed,
                watch.frames(), watch.broken());
    const bool flat = ReportGrowth(samples, 1000, "levels", 0, true);
    const bool ok = static_cast<int>(results.size()) == levels && passed == levels && watch.broken() == 0 && flat;
    std::printf("soak: %s\n", ok ? "clean" : "FAILED");
    return ok ? 0 : 1;
}

int Monkey(engine::Scene& scene, engine::HeadlessRunner& runner, InvariantWatch& watch, double seconds) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0.0f, WIDTH), y(0.0f, HEIGHT);
    std::vector<Sample> samples;
    const long frames = static_cast<long>(seconds / FRAME_SECONDS);
    long presses = 0, drags = 0, taps = 0;
    engine::Input& input = scene.input();
    for (long frame = 0; frame < frames;) {
        // A tap, a drag of up to a second, or a press held a while, then a pause.
        const int kind = static_cast<int>(random() % 3);
        glm::vec2 at{x(random), y(random)};
        input.QueuePointerDown(at);
        int hold = kind == 0 ? 1 : static_cast<int>(random() % 60) + 1;
        for (int i = 0; i < hold && frame < frames; ++i, ++frame) {
            if (kind == 1) {
                at += glm::vec2(static_cast<float>(static_cast<int>(random() % 41) - 20),
                                static_cast<float>(static_cast<int>(random() % 41) - 20));
                input.QueuePointerMove(at);
            }
            runner.Step(1);
        }
        input.QueuePointerUp(at);
        (kind == 0 ? taps : kind == 1 ? drags : presses)++;
        const int pause = static_cast<int>(random() % 30);
        for (int i = 0; i <= pause && frame < frames; ++i, ++frame) runner.Step(1);
        if (frame / 3600 > static_cast<long>(samples.size())) {  // every game minute
            samples.push_back({scene.objectCount(), ResidentKib()});
            if (samples.size() % 10 == 0) {
                std::printf("%zu game minutes, %zu objects, %ld KiB\n", samples.size(), samples.back().objects,
                            samples.back().residentKib);
                std::fflush(stdout);
            }
        }
    }
    const huck::GameData* data = scene.FindObjectOfType<huck::GameData>();
    std::printf("monkey: %ld frames (%.0f s of game time), %ld taps, %ld drags, %ld presses, level %d, "
                "invariants broken %d\n",
                watch.frames(), static_cast<double>(watch.frames()) * FRAME_SECONDS, taps, drags, presses,
                data ? data->userData.level : 0, watch.broken());
    // The first ten minutes warm up (every screen built once); the levels change slowly (level 15
    // after an hour), so the memory is judged against the most the first half needed.
    const bool flat = ReportGrowth(samples, 10, "minutes", 10, false, true);
    const bool ok = watch.broken() == 0 && flat;
    std::printf("monkey: %s\n", ok ? "clean" : "FAILED");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "levels" && mode != "monkey") {
        std::fprintf(stderr, "usage: %s levels N DATA_DIR | monkey SECONDS DATA_DIR\n", argv[0]);
        return 2;
    }
    engine::Services::Settings settings;
    settings.dataFolder = std::filesystem::absolute(argv[3]).string();
    engine::Log::SetStderr(std::getenv("HUCK_SOAK_LOG") != nullptr);
    // The content is found as the game finds it ($HUCK_ASSETS_DIR, the build tree, share/huck).
    std::string missing;
    const auto assets = engine::AssetsFolder::Find(
        engine::AssetsFolder::ForThisProgram(huck::ASSETS_MARKER, "", argv[0]), &missing);
    if (!assets) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    settings.assetsFolder = *assets;
    engine::Services services(std::move(settings));
    engine::Scene scene;
    scene.SetScreenSize(WIDTH, HEIGHT);
    services.Attach(scene);
    if (!huck::BuildGameScene(scene, assets->string())) return 1;
    InvariantWatch* watch = nullptr;
    scene.Build([&] { watch = &scene.CreateGameObject("InvariantWatch").AddComponent<InvariantWatch>(); });
    engine::HeadlessRunner runner(scene, 7, FRAME_SECONDS);
    return mode == "levels" ? Levels(scene, runner, *watch, std::atoi(argv[2]))
                            : Monkey(scene, runner, *watch, std::atof(argv[2]));
}

// One simulated power cut: the bot plays headless in a data folder and, at step number STEP of the
// file layer (every write call, flush, rename and folder flush of every save counts), the power
// goes. What the device had not been told to keep is lost the way a real cut loses it: a temporary
// file not yet flushed is dropped or cut at a random length; a rename whose folder was not yet
// flushed may or may not have reached the device. Then the process ends at once, and a note for the
// checker (tools/reliability/power_cuts.py) tells which file was being saved and what it held.
//
//     huck_power_cut DATA_DIR STEP SEED NOTE_FILE
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/AtomicFile.hpp"
#include "engine/device/AssetsFolder.hpp"
#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/scene/GameScene.hpp"

namespace {

std::optional<std::string> Read(const std::string& path) { return engine::ReadWholeFile(path); }

nlohmann::json Text(const std::optional<std::string>& bytes) {
    return bytes ? nlohmann::json(*bytes) : nlohmann::json(nullptr);
}

const char* StepName(engine::FileStep step) {
    switch (step) {
        case engine::FileStep::Write: return "write";
        case engine::FileStep::Flush: return "flush";
        case engine::FileStep::Rename: return "rename";
        case engine::FileStep::FlushFolder: return "flush folder";
    }
    return "?";
}

class PowerCut {
public:
    PowerCut(long cutAt, unsigned seed, std::string notePath)
        : cutAt_(cutAt), random_(seed), notePath_(std::move(notePath)) {}

    engine::StepFault OnStep(engine::FileStep step, const std::string& path, const std::string& temp) {
        if (temp != temp_) {  // a new save: what its file holds now is on the device for good
            temp_ = temp;
            old_ = Read(path);
        }
        if (++steps_ == cutAt_) Cut(step, path, temp);
        return {};
    }

private:
    [[noreturn]] void Cut(engine::FileStep step, const std::string& path, const std::string& temp) {
        std::string what;
        std::optional<std::string> written;
        std::error_code ec;
        if (step == engine::FileStep::Write || step == engine::FileStep::Flush) {
            // The temporary file was never flushed: gone, or cut anywhere.
            if (random_() % 2 == 0) {
                std::filesystem::remove(temp, ec);
                what = "temporary file dropped";
            } else {
                const auto size = std::filesystem::file_size(temp, ec);
                const auto keep = ec ? 0 : std::uniform_int_distribution<std::uintmax_t>(0, size)(random_);
                std::filesystem::resize_file(temp, keep, ec);
                what = "temporary file cut to " + std::to_string(keep) + " bytes";
            }
        } else if (step == engine::FileStep::Rename) {
            what = "temporary file whole, not renamed";
        } else {
            written = Read(path);
            // Renamed, but the folder was not flushed: the device may still hold the old entry.
            if (random_() % 2 == 0) {
                what = "rename kept";
            } else {
                std::filesystem::rename(path, temp, ec);
                if (old_) {
                    std::ofstream(path, std::ios::binary | std::ios::trunc) << *old_;
                }
                what = "rename lost";
            }
        }
        nlohmann::json note;
        note["step"] = steps_;
        note["kind"] = StepName(step);
        note["what"] = what;
        note["path"] = path;
        note["old"] = Text(old_);
        note["new"] = Text(written);
        std::ofstream(notePath_) << note.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        std::fflush(nullptr);
        ::_exit(0);
    }

    long cutAt_;
    std::mt19937 random_;
    std::string notePath_;
    long steps_ = 0;
    std::string temp_;
    std::optional<std::string> old_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s DATA_DIR STEP SEED NOTE_FILE\n", argv[0]);
        return 2;
    }
    engine::Services::Settings settings;
    settings.dataFolder = std::filesystem::absolute(argv[1]).string();
    engine::Log::SetStderr(false);
    const long cutAt = std::strtol(argv[2], nullptr, 10);
    const auto seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    PowerCut cut(cutAt, seed, argv[4]);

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
    services.fileFaults().SetStepHook(
        [&cut](engine::FileStep step, const std::string& path, const std::string& temp) {
            return cut.OnStep(step, path, temp);
        });
    engine::Scene scene;
    scene.SetScreenSize(540, 960);
    services.Attach(scene);
    if (!huck::BuildGameScene(scene, assets->string())) return 1;
    engine::HeadlessRunner runner(scene, seed, 1.0f / 60.0f);
    huck::AutoplayRun run(scene, runner, seed);
    run.controlPauseSeconds = 0.0f;
    run.Play(100000);
    std::fprintf(stderr, "the run ended before step %ld\n", cutAt);
    return 3;
}

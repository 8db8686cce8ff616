// The desktop runner that hosts the game: command line, data folder, window or headless frames.
// The game's own rules take no options; everything here belongs to the host.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/AtomicFile.hpp"
#include "engine/device/DataFolder.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/device/Log.hpp"
#include "engine/device/Reachability.hpp"
#include "game/scene/GameScene.hpp"

namespace {

struct Options {
    std::string dataDir;
    bool headless = false;
    int frames = 0;
    std::uint64_t seed = 1;
    bool offline = false;
};

int RunHeadless(const Options& options) {
    engine::Scene scene;
    huck::BuildGameScene(scene);
    engine::HeadlessRunner runner(scene, options.seed);
    runner.Step(options.frames > 0 ? options.frames : 60);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Huck: ultimate frisbee for one player"};
    app.set_version_flag("--version", std::string("huck ") + HUCK_VERSION);
    Options options;
    app.add_option("--data-dir", options.dataDir, "Folder for saved progress, preferences and logs");
    app.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_flag("--offline", options.offline, "Behave as if there were no internet connection");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(std::filesystem::absolute(options.dataDir).string());
    std::string error;
    if (engine::EnsureFolder(engine::DataFolder::Path(), &error))
        engine::Log::SetFile(engine::DataFolder::Path() + "/huck.log");
    else
        engine::Log::Warning("app", "no log file: " + error);
    engine::Reachability::SetOfflineOverride(options.offline);
    engine::LinkOpener::SetHeadless(options.headless);

    return RunHeadless(options);
}

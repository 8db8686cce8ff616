#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/scene/GameScene.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Huck: ultimate frisbee for one player"};
    app.set_version_flag("--version", std::string("huck ") + HUCK_VERSION);
    bool headless = false;
    int frames = 0;
    std::uint64_t seed = 1;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", seed, "Seed of the random source");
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
    engine::Scene scene;
    huck::BuildGameScene(scene);
    engine::HeadlessRunner runner(scene, seed);
    runner.Step(frames > 0 ? frames : 60);
    return 0;
}

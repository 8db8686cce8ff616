// The desktop runner that hosts the game: command line, data folder, window or headless frames.
// The game's own rules take no options; everything here belongs to the host.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "app/BuildInfo.hpp"
#include "app/ManPage.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/audio/openal/OpenAlOutput.hpp"
#include "engine/core/FrameStats.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/AssetsFolder.hpp"
#include "engine/device/AtomicFile.hpp"
#include "engine/device/DataFolder.hpp"
#include "engine/device/FileWriter.hpp"
#include "engine/device/Log.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/services/Services.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/bot/ScreenPilot.hpp"
#include "game/camera/CameraRig.hpp"
#include "game/core/CheatFile.hpp"
#include "game/scene/GameScene.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace {

struct Options {
    std::string dataDir;
    bool headless = false;
    int frames = 0;
    std::uint64_t seed = 1;
    bool offline = false;
    std::string window = "540x960";
    bool fullscreen = false;
    std::string screenshot;
    std::string ads = "available";
    bool freeCamera = false;
    bool autoplay = false;
    bool autoplayNoShop = false;
    int levels = 0;
    std::string audioOut;
    std::string assetsDir;  // --assets-dir as given (the folder found is the context's assetsFolder)
    bool stats = false;   // print the run's frame figures at exit
    bool render = false;  // headless: render every frame offscreen
    std::string cheatsFile;
    std::optional<huck::CheatFile> cheats;  // read from cheatsFile before anything runs
};

constexpr std::size_t STATS_RESERVE_FRAMES = std::size_t{1} << 17;  // half an hour at 60 frames a second

// The frame figures come from the scene; draw calls and triangles from the renderer, when one draws.
void CollectStats(engine::Scene& scene, engine::FrameStats* stats, const engine::GlRenderer* renderer) {
    if (!stats) return;
    if (renderer)
        stats->renderCounts = [renderer](int& drawCalls, long long& triangles) {
            drawCalls = renderer->LastFrameStats().drawCalls;
            triangles = renderer->LastFrameStats().triangles;
        };
    scene.SetFrameStats(stats);
}

constexpr int PREBAKE_THREADS = 4;
constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;
constexpr int MAX_AUTOPLAY_FRAMES = 60 * 60 * 20;  // twenty minutes of play

bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    std::istringstream in(text);
    if (!(in >> width >> x >> height) || x != 'x' || width < 64 || height < 64 || width > 8192 || height > 8192)
        return false;
    in >> std::ws;
    return in.eof();
}

// A whole number from `least` to `most`, checked on the text so that the message is one a player can
// read ("'abc' is not a number", "-1 is not a whole number from 0 to 2147483647").
CLI::Validator WholeNumber(unsigned long long least, unsigned long long most) {
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            const bool negative = !text.empty() && text[0] == '-';
            const char* start = text.data() + (negative ? 1 : 0);
            const char* end = text.data() + text.size();
            unsigned long long magnitude = 0;
            const auto [ptr, ec] = std::from_chars(start, end, magnitude);
            if (ptr == start) return "'" + text + "' is not a number";
            if (ec == std::errc() && ptr == end && !negative && magnitude >= least && magnitude <= most) return "";
            if (ec == std::errc() && ptr == end && negative && magnitude == 0 && least == 0) return "";
            return text + " is not a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        },
        "", "WholeNumber");
}

// Makes the data folder if need be and says once, at start, when progress cannot be kept there; the
// game is played all the same. Temporary files of saves cut short (a kill, a power cut) are removed.
void PrepareDataFolder(const std::string& folder) {
    const std::string records = folder + huck::SettingsUtils::storageFolder;
    if (const std::optional<std::string> why = engine::DataFolder::CheckUsable(records)) {
        engine::Log::Error("app", "progress will not be saved: " + folder + ": " + *why);
        return;
    }
    engine::Log::SetFile(folder + "/huck.log");
    const int swept = engine::DataFolder::SweepStaleTemps(folder) + engine::DataFolder::SweepStaleTemps(records);
    if (swept > 0)
        engine::Log::Info("app", "removed " + std::to_string(swept) + " temporary files of saves that never finished");
}

// The run's sound: the device in a window (when one opens; without one the game runs silent) and the
// recording of everything mixed when --audio-out asks for it. Made before the scene, so it outlives it.
class RunSound {
public:
    bool Open(const Options& options, bool window) {
        if (window) {
            std::string error, name;
            device_ = engine::OpenOpenAlOutput(engine::Mixer::SAMPLE_RATE, error, &name);
            engine::Log::Info("audio", device_ ? "sound device: " + name
                                               : "no sound device (" + error + "): the game runs silent");
        } else {
            engine::Log::Info("audio", "headless: no sound device is opened");
        }
        std::string error;
        if (!options.audioOut.empty() && !recorder_.Open(options.audioOut, engine::Mixer::SAMPLE_RATE, error)) {
            engine::Log::Error("app", "--audio-out: " + error);
            return false;
        }
        return true;
    }
    void Attach(engine::Scene& scene) {
        auto& audio = scene.GetSystem<engine::AudioSystem>();
        audio.SetOutput(device_.get());
        if (recorder_.isOpen()) audio.SetRecorder(&recorder_);
    }
    // Completes the recording; a failed one turns a good exit code into 1.
    int Finish(int exitCode) { return recorder_.Close() || exitCode != 0 ? exitCode : 1; }

private:
    std::unique_ptr<engine::AudioOutput> device_;
    engine::WavRecorder recorder_;
};

int ReportAutoplay(const huck::ScreenPilot& pilot, int levels, bool done) {
    const std::string line = "autoplay: " + std::to_string(pilot.levelsPassed()) + " of " + std::to_string(levels) +
                             " levels passed";
    if (done) {
        engine::Log::Info("app", line);
        return 0;
    }
    engine::Log::Error("app", line + " before the frame limit");
    return 1;
}

// Injected input (the bot and the pilot queue into the scene's input) goes round through the
// platform's event queue, so it reaches the game exactly as a mouse does, in window points.
void RelayThroughWindow(engine::Scene& scene, engine::Window& window) {
    for (engine::InputEvent& e : scene.input().TakeQueued()) {
        const glm::ivec2 at = window.ToWindowPoint(e.position);
        const int x = at.x, y = at.y;
        switch (e.kind) {
            case engine::InputEvent::Kind::PointerDown: window.PushMouseButton(x, y, true); break;
            case engine::InputEvent::Kind::PointerUp: window.PushMouseButton(x, y, false); break;
            case engine::InputEvent::Kind::PointerMove: window.PushMouseMotion(x, y); break;
            case engine::InputEvent::Kind::Text: window.PushText(e.text); break;
            case engine::InputEvent::Kind::KeyDown:
            case engine::InputEvent::Kind::KeyUp: scene.input().Queue(std::move(e)); break;
        }
    }
}

int RunHeadless(engine::Services& services, const Options& options, int width, int height,
                engine::FrameStats* stats) {
    RunSound sound;
    if (!sound.Open(options, false)) return 1;
    std::unique_ptr<engine::OffscreenRenderer> offscreen;
    if (options.render) {
        std::string error;
        offscreen = engine::OffscreenRenderer::Create(width, height, 4, &error);
        if (!offscreen) {
            engine::Log::Error("app", "--render: no offscreen renderer: " + error);
            return 1;
        }
    }
    engine::Scene scene;
    services.Attach(scene);
    sound.Attach(scene);
    scene.SetScreenSize(width, height);
    if (offscreen) scene.GetSystem<engine::RenderSystem>().SetDevice(&offscreen->renderer());
    // The device goes before the renderer does, whichever way this returns.
    struct Unplug {
        engine::Scene& scene;
        ~Unplug() {
            if (auto* render = scene.FindSystem<engine::RenderSystem>()) render->SetDevice(nullptr);
        }
    } unplug{scene};
    if (!huck::BuildGameScene(scene, services.assetsFolder.string())) return 1;
    if (options.cheats) options.cheats->ApplyTo(scene);
    CollectStats(scene, stats, offscreen ? &offscreen->renderer() : nullptr);
    if (options.freeCamera) huck::CameraRig::CreateFreeCamera(scene);
    huck::ScreenPilot* pilot = options.autoplay ? &huck::AddAutoplay(scene, options.seed, !options.autoplayNoShop) : nullptr;
    engine::HeadlessRunner runner(scene, options.seed, HEADLESS_FRAME_SECONDS);
    if (pilot && options.levels > 0)  // one line per level; a level lost ten times ends the run
        return sound.Finish(huck::AutoplayRun::RunLevels(scene, runner, options.seed, options.levels, stdout,
                                                         huck::AutoplayRun::Controls::ByOthers));
    runner.Step(options.frames > 0 ? options.frames : 60);
    if (!options.screenshot.empty() && !engine::WriteScreenshot(scene, options.screenshot, width, height))
        return 1;
    return sound.Finish(0);
}

// What a windowed run prepares on a thread of its own while the window and its GL context come up
// (most of that wait is the driver's start-up): the sound device, the content, the scene and the
// font's common glyphs. The scene is sized as asked; the window's drawable size replaces that once the
// window is open. Nothing else touches the scene until the thread is joined.
bool PrepareWindowedScene(engine::Services& services, const Options& options, int width, int height,
                          RunSound& sound, engine::Scene& scene, huck::ScreenPilot*& pilot) {
    if (!sound.Open(options, true)) return false;
    services.Attach(scene);
    sound.Attach(scene);
    scene.random().Seed(options.seed);
    scene.SetScreenSize(width, height);
    if (!huck::BuildGameScene(scene, services.assetsFolder.string())) return false;
    if (options.cheats) options.cheats->ApplyTo(scene);
    if (options.freeCamera) huck::CameraRig::CreateFreeCamera(scene);
    pilot = options.autoplay ? &huck::AddAutoplay(scene, options.seed, !options.autoplayNoShop) : nullptr;
    // Each glyph's distance field takes most of a millisecond: baked here, a few at once, the first
    // frame lays its text out without baking any.
    engine::Font::Of(scene)->Prebake(engine::Font::PrintableAscii(), PREBAKE_THREADS);
    // The first frame's logic (every component's start, the first layout) with nothing to draw on yet:
    // the window's first frame then only draws. An autoplay pilot starts in the window's first frame,
    // where its taps can go through the window.
    if (!pilot) scene.RunFrame(HEADLESS_FRAME_SECONDS);
    return true;
}

int RunWindowed(engine::Services& services, const Options& options, int width, int height,
                engine::FrameStats* stats) {
    engine::WindowOptions windowOptions;
    windowOptions.width = width;
    windowOptions.height = height;
    windowOptions.fullscreen = options.fullscreen;
    // The sound outlives the scene, the window the renderer.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> gl;
    RunSound sound;
    std::optional<engine::Scene> sceneSlot(std::in_place);
    engine::Scene& scene = *sceneSlot;
    huck::ScreenPilot* pilot = nullptr;
    bool prepared = false;
    std::thread preparing([&] { prepared = PrepareWindowedScene(services, options, width, height, sound, scene, pilot); });
    std::string error;
    window = engine::Window::Open(windowOptions, &error);
    if (window) gl = std::make_unique<engine::GlRenderer>(*window);
    preparing.join();
    if (!window) {
        engine::Log::Error("app", "cannot open the game window: " + error);
        return 1;
    }
    if (!prepared) return 1;
    const glm::ivec2 size = window->DrawableSize();
    scene.SetScreenSize(size.x, size.y);
    scene.GetSystem<engine::RenderSystem>().SetDevice(gl.get());
    CollectStats(scene, stats, gl.get());
    const int maxFrames = options.frames > 0 ? options.frames : (pilot && options.levels > 0 ? MAX_AUTOPLAY_FRAMES : 0);

    auto last = std::chrono::steady_clock::now();
    bool done = false;
    for (int frame = 0; !window->quitRequested() && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        if (pilot) RelayThroughWindow(scene, *window);
        window->PumpEvents(scene);
        const auto now = std::chrono::steady_clock::now();
        // A stall (a dragged window, a debugger) must not arrive as one huge frame.
        const float realSeconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        scene.RunFrame(frame == 0 ? HEADLESS_FRAME_SECONDS : realSeconds);
        window->SwapBuffers();
        window->PaceFrame(scene.time().targetFrameRate > 0 ? scene.time().targetFrameRate : 60);
        if (pilot && options.levels > 0 && pilot->levelsPassed() >= options.levels) {
            done = true;
            break;
        }
    }
    bool shot = true;
    if (!options.screenshot.empty()) {
        // The scene as it stands, drawn once more into the window's back buffer and read from there.
        scene.GetSystem<engine::RenderSystem>().RenderNow();
        const glm::ivec2 drawn = window->DrawableSize();
        shot = engine::WritePng(options.screenshot, drawn.x, drawn.y, window->ReadPixels());
    }
    scene.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
    const int code = !shot ? 1 : sound.Finish(pilot && options.levels > 0 ? ReportAutoplay(*pilot, options.levels, done) : 0);
    // With no device the scene draws nothing, and its teardown touches neither GL nor the window:
    // it goes on a thread of its own while the renderer and the window close.
    std::thread closing([&sceneSlot] { sceneSlot.reset(); });
    gl.reset();
    window.reset();
    closing.join();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Huck: ultimate frisbee for one player"};
    app.set_version_flag("--version", build_info::VersionLine());
    Options options;
    app.add_option("--assets-dir", options.assetsDir,
                   std::string("Folder holding the game's content (default: $") +
                       engine::AssetsFolder::ENVIRONMENT_VARIABLE + ", else share/huck beside the bin/ folder)")
        ->type_name("DIR");
    bool manPage = false;  // hidden: the build writes the manual page with it
    app.add_flag("--man-page", manPage, "Print the manual page made from these options")->group("");
    app.add_option("--data-dir", options.dataDir, "Folder for saved progress, preferences and logs");
    app.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(WholeNumber(0, INT_MAX));
    app.add_option("--seed", options.seed, "Seed of the random source")->check(WholeNumber(0, UINT64_MAX));
    app.add_flag("--offline", options.offline, "Behave as if there were no internet connection");
    app.add_flag("--free-camera", options.freeCamera,
                 "Add the free debug camera: follows the disc holder, Q/E turn it, F freezes it");
    app.add_option("--window", options.window, "Window (or headless frame) size in pixels, WxH")
        ->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Open the window full screen");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
    CLI::Option* autoplay =
        app.add_flag("--autoplay", options.autoplay,
                     "Let the bot play, through the same touch input a player uses (in a window, through its events)");
    app.add_flag("--autoplay-no-shop", options.autoplayNoShop,
                 "With --autoplay: never spend money or watch videos for outfits (no shop, no reward videos)")
        ->needs(autoplay);
    app.add_option("--audio-out", options.audioOut,
                   "Write the mixed sound of the run to this WAV file (headless: in simulated time)");
    app.add_option("--levels", options.levels, "With --autoplay: stop once this many levels are passed")
        ->check(WholeNumber(1, INT_MAX))
        ->needs(autoplay);
    app.add_flag("--stats", options.stats, "At exit, print the frame times, draw calls and triangles as one JSON line");
    app.add_flag("--render", options.render, "Headless: render every frame offscreen");
    app.add_option("--cheats", options.cheatsFile,
                   "Testing: start with the debug cheats of this JSON file (level, league, score, money, outfits)")
        ->type_name("FILE");
    std::string fillNames;  // "available, unavailable or fail"
    for (std::size_t i = 0; i < engine::AD_FILLS.size(); ++i) {
        if (i > 0) fillNames += i + 1 < engine::AD_FILLS.size() ? ", " : " or ";
        fillNames += engine::AdFillName(engine::AD_FILLS[i]);
    }
    app.add_option("--ads", options.ads, "Rewarded videos of the local ad network: " + fillNames)
        ->check(
            [fillNames](const std::string& value) {
                return engine::ParseAdFill(value) ? std::string() : "'" + value + "' is not " + fillNames;
            },
            "FILL");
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
    if (manPage) {
        const std::string page = ManPage(app, std::string("huck ") + build_info::VERSION, build_info::COMMIT_DATE);
        std::fputs(page.c_str(), stdout);
        return 0;
    }

    int width = 0;
    int height = 0;
    if (!ParseSize(options.window, width, height)) {
        std::fprintf(stderr, "--window: expected WIDTHxHEIGHT such as 540x960, got '%s'\n", options.window.c_str());
        return 2;
    }
    if (!options.cheatsFile.empty()) {
        try {
            options.cheats = huck::CheatFile::Load(options.cheatsFile);
        } catch (const huck::CheatFileError& e) {
            std::fprintf(stderr, "--cheats: %s\n", e.what());
            return 2;
        }
    }
    if (app.count("--data-dir") > 0 && options.dataDir.empty()) {
        std::fprintf(stderr, "--data-dir: the folder name is empty\n");
        return 2;
    }
    // The content and the font ship apart from the executable: without them there is no game.
    std::string missing;
    const auto assets = engine::AssetsFolder::Find(
        engine::AssetsFolder::ForThisProgram(huck::ASSETS_MARKER, options.assetsDir, argv[0]), &missing);
    if (!assets || engine::Font::FindDefaultFile(&missing).empty()) {
        engine::Log::Error("app", missing);
        return 1;
    }
    engine::Services::Settings settings;
    settings.dataFolder =
        engine::DataFolder::Resolve(options.dataDir.empty() ? "" : std::filesystem::absolute(options.dataDir).string());
    settings.assetsFolder = *assets;
    PrepareDataFolder(settings.dataFolder);
    engine::Services services(std::move(settings));
    engine::Log::Info("app", "content from " + services.assetsFolder.string());
    if (options.cheats) engine::Log::Info("app", "debug cheats from " + options.cheatsFile);
    services.reachability().SetOfflineOverride(options.offline);
    if (engine::LocalAdNetwork* ads = services.localAdNetwork())
        ads->settings().fill = engine::ParseAdFill(options.ads).value_or(engine::AdFill::Available);
    services.links().SetHeadless(options.headless);

    std::unique_ptr<engine::FrameStats> stats =
        options.stats ? std::make_unique<engine::FrameStats>(STATS_RESERVE_FRAMES) : nullptr;
    // Saved files are written on the writer's thread; whatever is still waiting is written before
    // the process ends.
    engine::FileWriter saves(engine::FileWriter::Mode::Thread, &services.fileFaults());
    services.prefs().SetWriter(&saves);
    services.SetFileWriter(&saves);
    const int code = options.headless ? RunHeadless(services, options, width, height, stats.get())
                                      : RunWindowed(services, options, width, height, stats.get());
    saves.Flush();
    saves.Wait();
    services.prefs().SetWriter(nullptr);
    if (stats) std::printf("%s\n", stats->ToJson().c_str());
    return code;
}

// Plays level 1 headless on the shipped content and writes offscreen screenshots of the gameplay
// camera at the telling moments of two throws, so its framing can be judged at phone size:
//
//   ordinary_0_press, ordinary_1_aim, ordinary_2_release, ordinary_3_midflight, ordinary_4_catch
//                                                                                the first throw
//   finish_0_press, finish_1_aim, finish_2_release, finish_3_midflight, finish_4_catch
//                                                                                the throw to the finish
//   fever_1_prethrow, fever_2_release, fever_3_midflight, fever_4_catch          a hammer throw
//
//   huck_camera_shots [--out DIR] [--width W] [--height H] [--assets-dir DIR]
//                                                   (default screenshots/camera, 1080 x 1920)
//
// The finger is driven through the game's own touch input, bent as the autoplay bot's aim planner
// finds safest; the bot itself plays the throws in between. Every shot also prints where the
// thrower, the receiver and the disc fall on the screen (x, y from the bottom-left, as fractions;
// "behind" when the point is behind the camera), and the camera's pose.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/DragCurve.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/FlashUI.hpp"
#include "ShotOptions.hpp"

namespace {

constexpr float MAX_BEND = 12.0f;  // lineXModifier

// The game scene on the shipped content, with stand-ins for the screens.
struct Game {
    explicit Game(engine::Services& services) { services.Attach(scene); }

    engine::Scene scene;
    std::optional<engine::HeadlessRunner> runner;
    huck::GameData* data = nullptr;
    huck::GameCamera* camera = nullptr;
    huck::GameInput* input = nullptr;
    huck::AutoplayBot* planner = nullptr;  // only its aim planner: the tool drives the finger itself
    int width = 1080, height = 1920;
    std::uint64_t seed = 7;
    std::string assets;

    // The game scene with, in place of the screens, the aim planner and the few canvas parts the
    // round controller reports to. False (the problems logged) when the content cannot be used.
    bool Build() {
        scene.SetScreenSize(width, height);
        const bool built = huck::BuildGameScene(
            scene, assets, nullptr,
            [&](engine::GameObject& game, huck::GameUI& ui, huck::GameInput&) {
                planner = &game.AddComponent<huck::AutoplayBot>();
                planner->SetEnabled(false);
                // Bends a player makes every day; a wilder one takes the curve toward the stands and
                // the aim framing after it (see the report printed with each shot).
                planner->planner.maxBend = MAX_BEND;
                engine::GameObject& canvas = scene.CreateGameObject("Canvas");
                ui.scoreUI =
                    &scene.CreateGameObject("Score", &canvas.transform()).AddComponent<huck::UI_Score>();
                ui.flashUI =
                    &scene.CreateGameObject("Flash", &canvas.transform()).AddComponent<huck::FlashUI>();
                ui.feverGainUI =
                    &scene.CreateGameObject("Fever", &canvas.transform()).AddComponent<huck::FeverGainUI>();
                ui.matchAnnouncementUI = &scene.CreateGameObject("Announcement", &canvas.transform())
                                              .AddComponent<huck::MatchAnnouncementUI>();
                engine::GameObject& congrats = scene.CreateGameObject("TournamentCongrats", &canvas.transform());
                congrats.SetActive(false);
                ui.tournamentCongrats = &congrats;
            });
        if (!built) return false;
        data = scene.FindObjectOfType<huck::GameData>();
        camera = scene.FindObjectOfType<huck::GameCamera>();
        input = scene.FindObjectOfType<huck::GameInput>();
        runner.emplace(scene, seed);
        return true;
    }

    huck::Frisbee* disc() const { return data->CurrentFrisbee.Get(); }
    void Seconds(double real) { runner->StepSeconds(real); }
    bool Until(const std::function<bool()>& done, double maxRealSeconds) {
        return runner->StepUntil(done, static_cast<int>(maxRealSeconds * 60.0));
    }

    std::string Where(const char* what, const glm::vec3& world) {
        const glm::vec3 s = camera->Camera()->WorldToScreenPoint(world);
        char text[96];
        if (s.z <= 0.0f)
            std::snprintf(text, sizeof text, "%s behind", what);
        else
            std::snprintf(text, sizeof text, "%s (%.2f, %.2f)", what, s.x / static_cast<float>(width),
                          s.y / static_cast<float>(height));
        return text;
    }

    bool Shoot(const std::string& path, huck::Stickman* thrower, huck::Stickman* receiver) {
        const bool written = engine::WriteScreenshot(scene, path, width, height);
        std::cout << path << (written ? "" : " (not written)") << ": fov " << camera->Camera()->fieldOfView
                  << ", time scale " << scene.time().timeScale << "; "
                  << Where("thrower", thrower->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f)) << ", "
                  << Where("receiver", receiver->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
        if (disc()) std::cout << ", " << Where("disc", disc()->transform().position());
        const glm::vec3 c = camera->transform().position(), m = data->lineManager->MiddlePointPosition();
        const glm::vec3 t = thrower->transform().position(), r = receiver->transform().position();
        std::cout << "\n    camera (" << c.x << ", " << c.y << ", " << c.z << ") pitch "
                  << camera->transform().eulerAngles().x << "; thrower (" << t.x << ", " << t.z
                  << "), receiver (" << r.x << ", " << r.z << "), middle (" << m.x << ", " << m.z << ")\n";
        return written;
    }

    // The finger's sideways drag, in pixels, that gives the bend the planner finds safest now.
    float PlannedDrag() {
        const huck::AimChoice choice = planner->planner.Choose(planner->CurrentSituation());
        const float factor = input->LerpedInputModifier();
        const float dx = factor > 0.0f ? huck::DragCurve::Invert(std::abs(choice.bend) / factor, input->limit,
                                                                 input->modifier)
                                       : 0.0f;
        return choice.bend >= 0.0f ? -dx : dx;  // a positive bend needs the finger to the left
    }

    // Touches down, bends the aim as planned, holds it `holdSeconds` and lifts. With `pressShot`, a
    // shot of the finger just down, before the bend.
    float TouchAndAim(double holdSeconds, glm::vec2& lift, const std::function<void()>& pressShot = {}) {
        const glm::vec2 touch{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.3f};
        engine::Input& pointer = scene.input();
        pointer.QueuePointerDown(touch);
        runner->Step(1);
        if (pressShot) {
            Seconds(0.3);
            pressShot();
        }
        const float drag = PlannedDrag();
        for (int frame = 1; frame <= 20; ++frame) {
            pointer.QueuePointerMove(touch + glm::vec2(drag * static_cast<float>(frame) / 20.0f, 0.0f));
            runner->Step(1);
        }
        Seconds(holdSeconds);
        lift = touch + glm::vec2(drag, 0.0f);
        return drag;
    }

    // Follows a disc from its release to the catch: shots at the release (prefix_2), half way to
    // `receiver` (prefix_3) and just after the catch (prefix_4). False when the round was lost.
    bool Flight(const std::string& prefix, huck::Stickman* thrower, huck::Stickman* receiver, int& failed) {
        const bool shots = !prefix.empty();
        if (!Until([&] { return !data->isPlaying || (disc() && disc()->isThrowed); }, 20.0) ||
            !data->isPlaying)
            return false;
        if (shots) failed += !Shoot(prefix + "_2_release.png", thrower, receiver);
        const float length = glm::distance(disc()->transform().position(), receiver->transform().position());
        Until(
            [&] {
                return !data->isPlaying || !disc()->isThrowed ||
                       glm::distance(disc()->transform().position(), receiver->transform().position()) <
                           0.5f * length;
            },
            20.0);
        if (shots) failed += !Shoot(prefix + "_3_midflight.png", thrower, receiver);
        Until([&] { return !data->isPlaying || !disc()->isThrowed; }, 30.0);
        const bool caught = data->CurrentStickman() == receiver;
        if (shots) {
            Seconds(0.5);
            failed += !Shoot(prefix + "_4_catch.png", thrower, receiver);
        }
        return caught;
    }

    // One throw from the teammate holding the disc; with a prefix, shots at the aim, the release,
    // the middle of the flight and the catch, named prefix_1..4. False when the round was lost.
    bool Throw(const std::string& prefix, int& failed) {
        huck::Stickman* thrower = data->CurrentStickman();
        huck::Stickman* receiver = data->NextStickman();
        glm::vec2 lift{0.0f};
        std::function<void()> pressShot;
        if (!prefix.empty())
            pressShot = [&] { failed += !Shoot(prefix + "_0_press.png", thrower, receiver); };
        TouchAndAim(prefix.empty() ? 0.1 : 0.7, lift, pressShot);  // about a second of aiming, as a player does
        if (!prefix.empty()) failed += !Shoot(prefix + "_1_aim.png", thrower, receiver);
        scene.input().QueuePointerUp(lift);
        const bool caught = Flight(prefix, thrower, receiver, failed);
        if (caught && prefix.empty()) Seconds(0.5);
        return caught;
    }

    // A throw whose catch fills the gauge, and the automatic hammer throw that follows it at once:
    // shots of that one at its pre-throw (prefix_1) and along its flight (prefix_2..4).
    bool FeverThrow(const std::string& prefix, int& failed) {
        data->FeverProgression = 1.0f - data->FeverIncrementPerThrow * 0.5f;
        glm::vec2 lift{0.0f};
        TouchAndAim(0.1, lift);
        scene.input().QueuePointerUp(lift);
        huck::Stickman* first = data->NextStickman();
        if (!Until([&] { return !data->isPlaying || data->CurrentStickman() == first; }, 30.0) ||
            !data->isPlaying)
            return false;
        if (!data->IsLastThrowWasFeverThrow) return false;
        huck::Stickman* thrower = data->CurrentStickman();
        huck::Stickman* receiver = data->FeverThrowNextStickman();
        Seconds(0.25);
        failed += !Shoot(prefix + "_1_prethrow.png", thrower, receiver);
        return Flight(prefix, thrower, receiver, failed);
    }
};

// A fresh progress (level 1) and the game scene on `seed`, played until the camera has settled on the
// thrower. False when the scene could not be built.
bool Prepare(Game& game, const huck_tools::ShotOptions& options, const huck_tools::ScratchDataFolder& scratch,
             std::uint64_t seed) {
    scratch.Reset();
    game.width = options.width;
    game.height = options.height;
    game.seed = seed;
    game.assets = options.assets;
    if (!game.Build()) return false;
    game.Seconds(1.5);  // level 1 starts at once; the camera settles on the thrower
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "screenshots/camera");
    if (!options) return 2;
    const std::string& out = options->out;
    std::filesystem::create_directories(out);
    // The progress is saved in a scratch folder next to the pictures.
    const huck_tools::ScratchDataFolder scratch(out + "/.data");

    // Defenders can still intercept a planned throw: a lost round is played again on a new seed.
    int failed = 0;
    bool done = false;
    for (std::uint64_t seed = 7; seed < 17 && !done; ++seed) {
        Game game(scratch.services());
        if (!Prepare(game, *options, scratch, seed)) return 1;
        int shotFailures = 0;
        if (!game.Throw(out + "/ordinary", shotFailures)) continue;
        // The autoplay bot plays on to the throw before the finish (the gauge kept empty, so no
        // fever throw comes in between) and hands the finger back once the disc is caught there.
        game.planner->SetEnabled(true);
        game.Until(
            [&] {
                game.data->FeverProgression = 0.0f;
                return !game.data->isPlaying ||
                       (game.data->IsFinishThrow() && game.data->CanAim && !game.data->isAiming);
            },
            120.0);
        game.planner->SetEnabled(false);
        if (!game.data->isPlaying || !game.data->IsFinishThrow()) continue;
        game.Seconds(1.0);
        game.data->FeverProgression = 0.0f;
        if (!game.Throw(out + "/finish", shotFailures)) continue;
        failed = shotFailures;
        done = true;
    }
    // The hammer throw from the zone after the start, on a fresh progress.
    bool fever = false;
    for (std::uint64_t seed = 7; seed < 17 && !fever && done; ++seed) {
        Game game(scratch.services());
        if (!Prepare(game, *options, scratch, seed)) return 1;
        int shotFailures = 0;
        fever = game.FeverThrow(out + "/fever", shotFailures);
        if (fever) failed += shotFailures;
    }
    if (done && !fever) {
        std::cerr << "no seed played the hammer throw through\n";
        failed += 1;
    }
    if (!done) {
        std::cerr << "no seed played the level through\n";
        failed = 1;
    }
    return failed == 0 ? 0 : 1;
}

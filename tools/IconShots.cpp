// Renders the game's icon through the engine's offscreen renderer: a teammate of the shipped figure
// throwing, the yellow disc flying off his hand, on the game's field and sky, cut to a round badge.
//
//   huck_icon_shots [--out DIR] [--assets-dir DIR]      (default DIR packaging/icons)
//
// Writes DIR/huck-N.png for N = 48, 64, 128, 256, 512 (RGBA, transparent outside the badge). The
// picture is rendered once at a size every icon size divides and averaged down, so the small icons
// stay sharp and the badge's edge smooth. --width and --height are not used.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ShotOptions.hpp"
#include "ShotStage.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"

namespace {

constexpr int ICON_SIZES[] = {48, 64, 128, 256, 512};
constexpr int RENDER_SIZE = 1536;      // a multiple of every icon size
constexpr float BADGE_RADIUS = 0.48f;  // of the icon's side

// The figure in the throw's release, from low in front, with the disc above his throwing hand.
constexpr const char* POSE = "Throw";
constexpr float POSE_SECONDS = 0.24f;
constexpr glm::vec3 CAMERA_POSITION{-0.2f, 1.3f, -6.2f};
constexpr glm::vec3 CAMERA_EULER{-3.0f, 0.0f, 0.0f};
constexpr float CAMERA_FOV = 36.0f;
constexpr glm::vec3 DISC_POSITION{-0.95f, 2.3f, -0.5f};
constexpr glm::vec3 DISC_EULER{-50.0f, 0.0f, 14.0f};
constexpr float DISC_SCALE = 0.85f;

// The icon scene, rendered once: RGBA8, bottom row first. Empty when it cannot be rendered.
std::vector<std::uint8_t> Render(engine::Services& services, const huck::PlayfieldLibrary& lib) {
    engine::Scene scene;
    services.Attach(scene);
    huck_tools::BuildFigureStage(scene, lib);

    engine::GameObject& figure = scene.Instantiate(lib.stickman, {0.0f, 0.0f, 0.0f},
                                                   engine::Transform::FromEuler({0.0f, 200.0f, 0.0f}));
    auto* animator = figure.GetComponent<engine::Animator>();

    engine::GameObject& disc = huck_tools::AddDisc(scene, DISC_SCALE);
    disc.transform().SetPosition(DISC_POSITION);
    disc.transform().SetEulerAngles(DISC_EULER);

    huck_tools::AddShotCamera(scene, CAMERA_POSITION, CAMERA_EULER, CAMERA_FOV);

    engine::HeadlessRunner runner(scene, 1);
    runner.Step(2);
    if (animator) animator->Play(POSE);
    runner.Step(std::max(
        1, static_cast<int>(std::lround(POSE_SECONDS / (animator ? animator->speed : 1.0f) * 60.0f))));

    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(RENDER_SIZE, RENDER_SIZE, 4, &error);
    if (!offscreen) {
        std::cerr << "no offscreen renderer: " << error << "\n";
        return {};
    }
    offscreen->Render(scene);
    return offscreen->ReadPixels();
}

// The picture averaged down to size x size and cut to the round badge: each icon pixel is the mean
// of its block of rendered pixels that fall inside the badge, weighted by that coverage, so the
// edge is smooth and carries no dark fringe.
std::vector<std::uint8_t> Badge(const std::vector<std::uint8_t>& picture, int size) {
    const int block = RENDER_SIZE / size;
    const double centre = RENDER_SIZE / 2.0;
    const double radius = BADGE_RADIUS * RENDER_SIZE;
    std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double sum[3] = {0.0, 0.0, 0.0};
            int inside = 0;
            for (int by = 0; by < block; ++by) {
                for (int bx = 0; bx < block; ++bx) {
                    const int px = x * block + bx, py = y * block + by;
                    const double dx = px + 0.5 - centre, dy = py + 0.5 - centre;
                    if (dx * dx + dy * dy > radius * radius) continue;
                    const std::size_t at = (static_cast<std::size_t>(py) * RENDER_SIZE + px) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += picture[at + c];
                    ++inside;
                }
            }
            const std::size_t out = (static_cast<std::size_t>(y) * size + x) * 4;
            if (inside == 0) continue;
            for (int c = 0; c < 3; ++c)
                icon[out + c] = static_cast<std::uint8_t>(std::lround(sum[c] / inside));
            icon[out + 3] = static_cast<std::uint8_t>(std::lround(255.0 * inside / (block * block)));
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "packaging/icons");
    if (!options) return 2;
    std::filesystem::create_directories(options->out);
    // The figure's data hub may save progress: keep it in a scratch folder next to the pictures.
    const huck_tools::ScratchDataFolder scratch(options->out + "/.data");

    const auto lib = huck_tools::LoadPlayfield(*options);
    if (!lib) return 1;

    const std::vector<std::uint8_t> picture = Render(scratch.services(), *lib);
    if (picture.size() != static_cast<std::size_t>(RENDER_SIZE) * RENDER_SIZE * 4) return 1;
    int failed = 0;
    for (int size : ICON_SIZES) {
        const std::string path = options->out + "/huck-" + std::to_string(size) + ".png";
        if (engine::WritePng(path, size, size, Badge(picture, size)))
            std::cout << path << "\n";
        else
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

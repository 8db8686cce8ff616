// Writes an offscreen screenshot of every shipped level template, each from the start camera pose
// of the first level that plays it (the teammate of its start zone holding the disc), so the level
// design, the figures and the stadium can be looked at without playing.
//
//   huck_playfield_shots [--out DIR] [--width W] [--height H] [--assets-dir DIR]
//
// Files: DIR/<template>.png; DIR/poses.png, a line-up of the figure's clips; DIR/celebration.png, a
// passed level; DIR/words.png, floating words risen at the screen's edges (default DIR:
// screenshots/playfield, 1080 x 1920).
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/PerfectWord.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "game/playfield/Tribune.hpp"
#include "game/playfield/Zone.hpp"
#include "game/scene/DataHub.hpp"
#include "game/scene/GameScene.hpp"
#include "ShotOptions.hpp"
#include "ShotStage.hpp"

namespace {

// The start pose: above and behind the thrower, looking down the field.
constexpr glm::vec3 START_CAMERA_OFFSET{0.0f, 8.0f, -10.0f};
constexpr glm::vec3 START_CAMERA_EULER{24.0f, 0.0f, 0.0f};
constexpr float START_CAMERA_FOV = 60.0f;

struct Shot {
    engine::Template level;
    std::string name;
    int startZone;
};

// The data hub with the managers it reads, the playfield templates, a sun and a sky.
huck::GameData& SetUpScene(engine::Scene& scene, const huck::PlayfieldLibrary& lib) {
    huck::GameData* data = nullptr;
    scene.Build([&] { data = huck::AddDataHub(scene.CreateGameObject("Game")).data; });
    lib.Apply(*data);
    huck::AddSun(scene);
    return *data;
}

bool ShootLevel(engine::Services& services, const huck::PlayfieldLibrary& lib, const Shot& shot, const std::string& path, int width,
                int height) {
    engine::Scene scene;
    services.Attach(scene);
    huck::GameData* data = &SetUpScene(scene, lib);
    data->CurrentZoneIndex = shot.startZone;
    engine::GameObject& levelObject = scene.Instantiate(shot.level, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    data->currentLevel = levelObject.GetComponent<huck::Level>();
    huck::Stickman* thrower = data->CurrentStickman();
    if (!thrower) {
        std::cerr << shot.name << ": no teammate at zone " << shot.startZone << "\n";
        return false;
    }
    // The disc in the thrower's hand, as the round start places it.
    if (engine::Transform* hand = thrower->AttachPosition()) huck_tools::AddDisc(scene, 0.55f, hand);

    huck_tools::AddShotCamera(scene, thrower->transform().position() + START_CAMERA_OFFSET, START_CAMERA_EULER,
                              START_CAMERA_FOV);

    engine::HeadlessRunner runner(scene, 1);
    runner.Step(40);  // the first frame hides the earlier zones; the idle poses settle
    return engine::WriteScreenshot(scene, path, width, height);
}

// A passed level: the finish teammate celebrates, the finish zone's opponents mourn, the fireworks
// go off and the fans jump, seen from the level-passed camera pose.
bool ShootCelebration(engine::Services& services, const huck::PlayfieldLibrary& lib, const std::string& path, int width, int height) {
    engine::Scene scene;
    services.Attach(scene);
    huck::GameData& data = SetUpScene(scene, lib);
    data.CurrentZoneIndex = data.finalIndex;
    engine::GameObject& levelObject =
        scene.Instantiate(lib.levelPrefabs[0], glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    huck::Level& level = *levelObject.GetComponent<huck::Level>();
    data.currentLevel = &level;
    engine::HeadlessRunner runner(scene, 3);
    runner.Step(2);
    data.isPlaying = false;
    huck::Stickman& finisher = *data.CurrentStickman();
    finisher.isCelebrating = true;
    finisher.CheckVictory();
    level.SetOpponentsSad();
    level.SpawnFireworks();
    if (auto* tribune = scene.FindObjectOfType<huck::Tribune>()) tribune->StartFansJumping();
    huck_tools::AddShotCamera(scene, finisher.transform().position() + glm::vec3(0.0f, 11.0f, -10.5f),
                              {40.0f, 0.0f, 0.0f}, 60.0f);
    runner.StepSeconds(2.4);
    return engine::WriteScreenshot(scene, path, width, height);
}

// Floating words where close passes near the sides of the view would put them: at the left and the
// right edge and in a top corner, caught fully shown, from the start camera pose of the first level.
bool ShootWords(engine::Services& services, const huck::PlayfieldLibrary& lib, const std::string& path, int width,
                int height) {
    engine::Scene scene;
    services.Attach(scene);
    scene.SetScreenSize(width, height);
    huck::GameData& data = SetUpScene(scene, lib);
    data.CurrentZoneIndex = 3;
    engine::GameObject& levelObject =
        scene.Instantiate(lib.easyLevelPrefabs[0], glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    data.currentLevel = levelObject.GetComponent<huck::Level>();
    huck::Stickman* thrower = data.CurrentStickman();
    if (!thrower) return false;
    const engine::Camera& camera = huck_tools::AddShotCamera(
        scene, thrower->transform().position() + START_CAMERA_OFFSET, START_CAMERA_EULER, START_CAMERA_FOV);

    const engine::Template wordTemplate = huck::ThrowPrefabs::PerfectWordTemplate();
    struct Spot {
        float x, y, depth;  // share of the screen's width and height, distance from the camera
        const char* word;
    };
    const Spot spots[] = {{0.02f, 0.55f, 16.0f, "CLOSE ONE!"},
                          {0.98f, 0.42f, 13.0f, "CLOSE ONE!"},
                          {0.97f, 0.93f, 22.0f, "PERFECT!"}};
    engine::HeadlessRunner runner(scene, 1);
    runner.Step(2);
    for (const Spot& spot : spots) {
        const glm::vec3 risen = camera.ScreenToWorldPoint(
            {spot.x * static_cast<float>(width), spot.y * static_cast<float>(height), spot.depth});
        engine::GameObject& word = scene.Instantiate(wordTemplate, risen - glm::vec3(0.0f, 5.0f, 0.0f),
                                                     glm::quat(1, 0, 0, 0));
        word.GetComponent<huck::PerfectWord>()->words = {spot.word};
    }
    runner.StepSeconds(0.55);  // faded in, holding
    return engine::WriteScreenshot(scene, path, width, height);
}

// A line-up of figures caught mid-move: the clips of the figure at telling moments, for judging
// whether they read as athletes at phone size.
bool ShootPoses(engine::Services& services, const huck::PlayfieldLibrary& lib, const std::string& path, int width, int height) {
    struct Pose {
        const char* state;
        float seconds;  // into the clip at the moment of the picture
        bool opponent;
    };
    const Pose poses[] = {
        {"Run", 0.12f, false},      {"SideStepRight", 0.2f, true}, {"Aim", 0.3f, false},
        {"Throw", 0.24f, false},    {"HammerThrow", 0.4f, false},  {"Catch", 0.2f, true},
        {"DiveRight", 0.55f, true}, {"Victory1", 0.3f, false},     {"Victory2", 0.25f, false},
        {"Victory3", 0.3f, false},  {"Sad1", 1.0f, true},          {"Sad2", 1.0f, true}};
    engine::Scene scene;
    services.Attach(scene);
    huck_tools::BuildFigureStage(scene, lib);

    constexpr int COLUMNS = 3;
    std::vector<engine::Animator*> animators;
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        const float x = (static_cast<float>(i % COLUMNS) - 1.0f) * 3.6f;
        const float z = static_cast<float>(i / COLUMNS) * 5.0f + (i % 2 == 0 ? 0.0f : 1.5f);
        // Facing the camera, three quarters on, so limbs and lean both show.
        engine::GameObject& figure =
            scene.Instantiate(poses[i].opponent ? lib.opponent : lib.stickman, {x, 0.0f, z},
                              engine::Transform::FromEuler({0.0f, 200.0f, 0.0f}));
        animators.push_back(figure.GetComponent<engine::Animator>());
    }
    huck_tools::AddShotCamera(scene, {0.0f, 11.0f, -13.0f}, {30.0f, 0.0f, 0.0f}, 60.0f);

    engine::HeadlessRunner runner(scene, 1);
    runner.Step(2);
    constexpr float SHOT_AT = 2.0f;
    for (int frame = 0; frame < static_cast<int>(SHOT_AT * 60.0f); ++frame) {
        for (std::size_t i = 0; i < std::size(poses); ++i) {
            const int startFrame =
                static_cast<int>((SHOT_AT - poses[i].seconds / animators[i]->speed) * 60.0f);
            if (frame == startFrame) animators[i]->Play(poses[i].state);
        }
        runner.Step(1);
    }
    return engine::WriteScreenshot(scene, path, width, height);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "screenshots/playfield");
    if (!options) return 2;
    const std::string& out = options->out;
    const int width = options->width, height = options->height;
    std::filesystem::create_directories(out);
    // The data hub saves progress: keep it in a scratch folder next to the pictures.
    const huck_tools::ScratchDataFolder scratch(out + "/.data");

    const auto lib = huck_tools::LoadPlayfield(*options);
    if (!lib) return 1;

    // Each template from the start zone of the first level that plays it (levels 1-3, then 6-12).
    const huck::GameData defaults;
    std::vector<Shot> shots;
    for (std::size_t i = 0; i < lib->easyLevelPrefabs.size(); ++i) {
        const int throws = defaults.easyLevelsIndexes[i % defaults.easyLevelsIndexes.size()];
        shots.push_back({lib->easyLevelPrefabs[i], lib->easyLevels[i]->name, defaults.finalIndex - throws});
    }
    for (std::size_t i = 0; i < lib->levelPrefabs.size(); ++i) {
        const std::size_t level = static_cast<std::size_t>(defaults.easyLevelsCap) + i + 1;
        const int throws = defaults.ordinaryLevelsIndexes[(level - 1) % defaults.ordinaryLevelsIndexes.size()];
        shots.push_back({lib->levelPrefabs[i], lib->levels[i]->name, defaults.finalIndex - throws});
    }
    int failed = 0;
    const auto report = [&failed](const std::string& path, bool written, const std::string& note) {
        if (written) {
            std::cout << path << note << "\n";
        } else {
            std::cerr << path << ": not written\n";
            ++failed;
        }
    };
    const std::string posesPath = out + "/poses.png", celebrationPath = out + "/celebration.png";
    const std::string wordsPath = out + "/words.png";
    report(wordsPath, ShootWords(scratch.services(), *lib, wordsPath, width, height), "");
    report(posesPath, ShootPoses(scratch.services(), *lib, posesPath, width, height), "");
    report(celebrationPath, ShootCelebration(scratch.services(), *lib, celebrationPath, width, height), "");
    for (const Shot& shot : shots) {
        const std::string path = out + "/" + shot.name + ".png";
        report(path, ShootLevel(scratch.services(), *lib, shot, path, width, height),
               " (start zone " + std::to_string(shot.startZone) + ")");
    }
    return failed == 0 ? 0 : 1;
}

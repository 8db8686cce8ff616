// Writes offscreen screenshots of the game's screens, each from the built game scene driven to it
// through the same calls and touches the game uses, so the screens can be looked at without playing.
//
//   huck_screen_shots [--out DIR] [--width W] [--height H] [--assets-dir DIR]
//
// Files in DIR (default screenshots/screens, 1080 x 1920): start.png (a match level's start screen),
// aim_fever.png (an aim with the fever gauge half full), level_passed.png, game_over.png (the revive
// offer), settings.png (the settings bar open), match_point.png (a point of a match with the score
// flags and the announcement), championship.png (the congratulation after level 10), reward.png,
// shop.png, no_internet.png (the hint after a revive asked for offline) and video.png (the rewarded
// video overlay after the revive was pressed).
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/scene/GameScene.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "ShotOptions.hpp"

namespace {

// One run of the game scene from a saved record.
class Run {
public:
    Run(engine::Services& context, const std::string& assets, const std::function<void(huck::UserData&)>& edit)
        : services(context) {
        std::filesystem::remove_all(services.dataFolder());
        huck::UserData record;
        edit(record);
        record.dataVersion = huck::GameData::USER_DATA_VERSION;
        huck::SettingsUtils::Save(services, huck::UserData::USER_DATA_KEY, record);
        services.Attach(scene);
        scene.SetScreenSize(1080, 1920);
        ok = huck::BuildGameScene(scene, assets);
        data = scene.FindObjectOfType<huck::GameData>();
        core = scene.FindObjectOfType<huck::GameCore>();
        ui = scene.FindObjectOfType<huck::GameUI>();
        runner.emplace(scene, 5);
        if (ok) runner->Step();
    }

    void Seconds(double s) { runner->StepSeconds(s); }
    // The player's first touch hides the how-to hint; the shots that end a round skip the throws.
    void HintSeen() { ui->onboardingUI->DeactivateTab(); }
    void TapAt(glm::vec2 at) {
        scene.input().QueuePointerDown(at);
        runner->Step();
        scene.input().QueuePointerUp(at);
        runner->Step();
    }
    void Tap(const engine::GameObject* control) {
        if (!control || !control->activeInHierarchy()) {
            std::cerr << "a control to press is not shown\n";
            ok = false;
            return;
        }
        TapAt(control->GetComponent<engine::RectTransform>()->pixelRect().center());
    }

    engine::Services& services;
    engine::Scene scene;
    bool ok = false;
    huck::GameData* data = nullptr;
    huck::GameCore* core = nullptr;
    huck::GameUI* ui = nullptr;
    std::optional<engine::HeadlessRunner> runner;
};

engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject().name == name) return &b->gameObject();
    return nullptr;
}

void Level(huck::UserData& u, int level) { u.level = level; }

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "screenshots/screens");
    if (!options) return 2;
    const std::string& out = options->out;
    const int width = options->width, height = options->height;
    std::filesystem::create_directories(out);
    // The game saves progress: keep it in a scratch folder next to the pictures.
    const huck_tools::ScratchDataFolder scratch(out + "/.data");

    struct Shot {
        std::string name;
        std::function<void(huck::UserData&)> record;
        std::function<void(Run&)> drive;
    };
    const std::vector<Shot> shots = {
        {"start",
         [](huck::UserData& u) {
             u.level = 13;
             u.playerTeamName = "Night Owls";
             u.money = 340;
             u.currentLeaguePos = 1;
         },
         [](Run& r) { r.Seconds(2.5); }},
        {"aim_fever", [](huck::UserData& u) { Level(u, 2); },
         [](Run& r) {
             r.Seconds(1.5);
             r.scene.input().QueuePointerDown({540.0f, 620.0f});
             r.runner->Step();
             for (int i = 1; i <= 12; ++i) {
                 r.scene.input().QueuePointerMove({540.0f - 7.0f * static_cast<float>(i), 620.0f});
                 r.runner->Step();
             }
             r.Seconds(0.8);
             r.data->FeverProgression = 0.5f;
             r.runner->Step();
         }},
        {"level_passed", [](huck::UserData& u) { Level(u, 3); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(3.0);
         }},
        {"game_over", [](huck::UserData& u) { Level(u, 4); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
         }},
        {"settings", [](huck::UserData& u) { Level(u, 6); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(3.0);
             for (engine::Button* b :
                  r.ui->settingsUI->settingsTab->GetComponentsInChildren<engine::Button>())
                 if (b->gameObject().activeInHierarchy()) {
                     r.Tap(&b->gameObject());  // the gear: the first button of its area
                     break;
                 }
             r.Seconds(0.6);
         }},
        {"match_point",
         [](huck::UserData& u) {
             u.level = 14;
             u.playerScore = 1;
             u.opponentScore = 1;
             u.currentLeaguePos = 2;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.TapAt({540.0f, 250.0f});
             r.Seconds(1.2);
         }},
        {"championship", [](huck::UserData& u) { Level(u, 10); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(4.5);
         }},
        {"reward",
         [](huck::UserData& u) {
             u.level = 12;
             u.sectionUnlockProgress = 0.4f;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateRewardScreen();
             r.Seconds(1.0);
         }},
        {"shop",
         [](huck::UserData& u) {
             u.level = 12;
             u.money = 1250;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateShopScreenUI();
             r.Seconds(1.0);
         }},
        {"no_internet", [](huck::UserData& u) { Level(u, 5); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
             r.services.reachability().SetOfflineOverride(true);
             r.Tap(Named(*r.ui->gameOverUI->gameOverTab, "Revive"));
             r.services.reachability().SetOfflineOverride(false);
             r.Seconds(0.6);
         }},
        // The video last: the ad network is the run's, and its video stays on for the scenes after.
        {"video", [](huck::UserData& u) { Level(u, 4); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
             r.Tap(Named(*r.ui->gameOverUI->gameOverTab, "Revive"));
             r.Seconds(2.5);
         }},
    };
    int failed = 0;
    for (const Shot& shot : shots) {
        const std::string path = out + "/" + shot.name + ".png";
        bool written = false;
        {
            Run run(scratch.services(), options->assets, shot.record);
            if (run.ok) shot.drive(run);
            written = run.ok && engine::WriteScreenshot(run.scene, path, width, height);
        }
        if (written) {
            std::cout << path << "\n";
        } else {
            std::cerr << path << ": not written\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

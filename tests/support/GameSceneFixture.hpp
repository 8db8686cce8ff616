#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/scene/GameScene.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "support/GameHub.hpp"
#include "support/TapCentre.hpp"
#include "support/TempDataFolder.hpp"

namespace huck_test {

// The game scene exactly as the game builds it, over the test's data folder, stepped headless at
// the reference screen size. Nothing runs until Start.
class GameSceneRun {
public:
    // Writes a saved progress record (a new player's, edited) for the scene to load.
    static void SaveRecord(engine::Services& services, const std::function<void(huck::UserData&)>& edit) {
        huck_test::SaveRecord(services, edit);
    }
    static void SaveLevel(engine::Services& services, int level) {
        SaveRecord(services, [level](huck::UserData& u) { u.level = level; });
    }

    // `writer`: the saves go through it (none: written in place, as they are made).
    explicit GameSceneRun(engine::Services& services, engine::FileWriter* writer = nullptr) {
        services.SetFileWriter(writer);
        services.Attach(scene);
        scene.SetScreenSize(1080, 1920);
        std::vector<std::string> errors;
        built = huck::BuildGameScene(scene, HUCK_ASSETS_DIR, &errors);
        EXPECT_TRUE(built) << (errors.empty() ? std::string() : errors.front());
        data = scene.FindObjectOfType<huck::GameData>();
        core = scene.FindObjectOfType<huck::GameCore>();
        input = scene.FindObjectOfType<huck::GameInput>();
        ui = scene.FindObjectOfType<huck::GameUI>();
        runner.emplace(scene);
    }

    // The first frame: the round controller prepares the first round.
    void Start() { Step(); }
    void Step(int frames = 1) { runner->Step(frames); }
    void StepSeconds(double realSeconds) { runner->StepSeconds(realSeconds); }
    // Steps until `done` holds; fails the test after `seconds` of real time.
    void StepUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
        EXPECT_TRUE(runner->StepUntil(done, static_cast<int>(seconds / runner->frameSeconds()))) << what;
    }

    // A finger press and release on the middle of a control, as the player gives it.
    void Tap(const engine::GameObject& control) {
        Step();  // lays out what was shown since the last frame
        ASSERT_TRUE(control.activeInHierarchy()) << control.name << " is not shown";
        TapCentre(scene, *runner, control);
    }
    // A press and release at a point of the screen (pixels, origin bottom-left).
    void TapAt(glm::vec2 at) { TapPoint(scene, *runner, at); }
    // The control of that name below `root` (a panel's own controls have unique names).
    static engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
        for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject().name == name) return &b->gameObject();
        return nullptr;
    }

    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

    engine::Scene scene;
    bool built = false;
    huck::GameData* data = nullptr;
    huck::GameCore* core = nullptr;
    huck::GameInput* input = nullptr;
    huck::GameUI* ui = nullptr;
    std::optional<engine::HeadlessRunner> runner;
};

// Tests of the screens that play videos, through the game scene: online, a local ad network with a
// rewarded video whose length runs from `shortestVideo` to `longestVideo` seconds, and haptics that
// are counted. `run` is the test's game scene, made when the test opens its screen.
class VideoScreenTest : public TempDataFolder {
protected:
    VideoScreenTest(float shortestVideo, float longestVideo) : shortest_(shortestVideo), longest_(longestVideo) {}
    void SetUp() override {
        TempDataFolder::SetUp();
        services->reachability().SetOnlineOverride(true);
        auto network = std::make_unique<engine::LocalAdNetwork>(
            services->reachability(),
            engine::LocalAdNetwork::Settings{engine::AdFill::Available, shortest_, longest_, false, "Reward", 1});
        ads = network.get();
        services->SetAdNetwork(std::move(network));
        auto local = std::make_unique<engine::LocalHaptics>();
        haptics = local.get();
        services->SetHaptics(std::move(local));
    }
    void TearDown() override {
        run.reset();
        services->reachability().SetOnlineOverride(false);
        TempDataFolder::TearDown();
    }

    std::optional<GameSceneRun> run;
    engine::LocalAdNetwork* ads = nullptr;
    engine::LocalHaptics* haptics = nullptr;

private:
    float shortest_;
    float longest_;
};

}  // namespace huck_test

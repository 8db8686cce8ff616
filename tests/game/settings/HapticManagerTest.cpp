/*
 * Checks that each haptic cue reaches the haptics service as its own pattern, and only while a
 * data hub says that vibration is on. A local haptics service counts what is played, and a table
 * pairs each cue with the pattern expected of it. The cues are static and find the hub through a
 * static reference, so they are called without a manager object.
 */
#include "game/settings/HapticManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "game/data/VibrationSetting.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using engine::HapticPattern;
using huck::HapticManager;

struct Hub final : engine::Component, huck::VibrationSetting {
    bool vibration = true;
    bool Vibration() const override { return vibration; }
};

class HapticManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto local = std::make_unique<engine::LocalHaptics>();
        // Ownership moves to the services next; this plain pointer stays behind for reading the
        // counts.
        haptics = local.get();
        (*services).SetHaptics(std::move(local));
        services->Attach(scene);
        hub = &scene.CreateGameObject("GameData").AddComponent<Hub>();
        scene.CreateGameObject("HapticManager").AddComponent<HapticManager>();
    }

    huck_test::ScratchServices services;
    engine::Scene scene;
    Hub* hub = nullptr;
    engine::LocalHaptics* haptics = nullptr;
};

struct Cue {
    const char* name;
    // Static member functions convert to plain function pointers, so no manager instance is needed
    // here.
    void (*give)();
    HapticPattern pattern;
};
const Cue CUES[] = {
    {"HapticTap", HapticManager::HapticTap, HapticPattern::LightImpact},
    {"HapticMedium", HapticManager::HapticMedium, HapticPattern::MediumImpact},
    {"HapticHeavy", HapticManager::HapticHeavy, HapticPattern::HeavyImpact},
    {"HapticLevelPassed", HapticManager::HapticLevelPassed, HapticPattern::Success},
    {"HapticGameOver", HapticManager::HapticGameOver, HapticPattern::Failure},
    {"HapticSuperLight", HapticManager::HapticSuperLight, HapticPattern::Selection},
};

TEST_F(HapticManagerTest, EachCuePlaysItsPatternOnlyWhileVibrationIsOn) {
    for (const Cue& cue : CUES) {
        // A new capture for each row, so an earlier cue's log line cannot satisfy this one.
        huck_test::LogCapture capture;
        // Off comes first: the total must still be 0 here and exactly 1 after the second call.
        hub->vibration = false;
        cue.give();
        EXPECT_EQ(haptics->totalPlayed(), 0) << cue.name << " with vibration off";

        hub->vibration = true;
        cue.give();
        EXPECT_EQ(haptics->totalPlayed(), 1) << cue.name;
        EXPECT_EQ(haptics->PlayedCount(cue.pattern), 1) << cue.name;
        EXPECT_TRUE(capture.Contains("haptics: " + std::string(engine::HapticPatternName(cue.pattern))))
            << cue.name;
        haptics->ResetCounts();
    }
}

TEST_F(HapticManagerTest, WithoutADataHubNoCueIsFelt) {
    scene.Destroy(hub->gameObject());
    engine::HeadlessRunner(scene).Step();
    // The static reference must read as empty once its hub is gone, and the next cue must cope
    // with that.
    EXPECT_FALSE(HapticManager::gameData);
    HapticManager::HapticTap();

    engine::Scene empty;
    huck_test::LogCapture capture;
    empty.CreateGameObject("HapticManager").AddComponent<HapticManager>();
    EXPECT_TRUE(capture.Contains("no data hub"));
    HapticManager::HapticLevelPassed();
    // Covers both cues, the one after the hub was destroyed and the one in a scene that never had
    // one.
    EXPECT_EQ(haptics->totalPlayed(), 0);
}

}  // namespace

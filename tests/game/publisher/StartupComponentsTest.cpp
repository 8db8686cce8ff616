/*
 * Checks two startup components as soon as they are added to a scene. One test reads the frame
 * settings directly after the add; the other attaches the services first and compares the
 * attribution service before and after a single headless step.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/sdk/LocalAttribution.hpp"
#include "engine/services/Services.hpp"
#include "game/publisher/AttributionStartup.hpp"
#include "game/publisher/MainCore.hpp"
#include "support/TempDataFolder.hpp"

namespace {

TEST(StartupComponentsTest, MainCoreAsksForSixtyFramesAndLeavesVerticalSyncToThePlatform) {
    engine::Scene scene;
    scene.CreateGameObject("MainCore").AddComponent<huck::MainCore>();
    EXPECT_EQ(scene.time().targetFrameRate, 60);
    EXPECT_EQ(scene.time().vSyncCount, -1);
}

TEST(StartupComponentsTest, AttributionStartsOnTheFirstFrameWithTheBuildKeyAndItsObjectForCallbacks) {
    huck_test::ScratchServices services;
    auto attribution = std::make_unique<engine::LocalAttribution>();
    // The reference is taken before the move, because the test still queries the service once the
    // unique_ptr has given it up.
    engine::LocalAttribution& service = *attribution;
    (*services).SetAttribution(std::move(attribution));

    engine::Scene scene;
    services->Attach(scene);
    auto& startup = scene.CreateGameObject("AttributionObject").AddComponent<huck::AttributionStartup>();
    EXPECT_EQ(startup.devKey, huck::AttributionStartup::BUILD_DEV_KEY);
    EXPECT_FALSE(service.IsInitialized());

    huck_test::LogCapture capture;
    engine::HeadlessRunner(scene).Step();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.callbackObjectName(), "AttributionObject");
    // An empty key would be found at position 0 of every line, so the loop would report a leak
    // that is none.
    ASSERT_FALSE(startup.devKey.empty());
    for (const std::string& line : capture.lines)
        EXPECT_EQ(line.find(startup.devKey), std::string::npos) << line;
}

}  // namespace

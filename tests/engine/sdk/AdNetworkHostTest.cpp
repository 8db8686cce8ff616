/*
 * Runs a local ad network inside a headless scene and checks what the player sees and what the
 * game hears while a rewarded video plays. The fixture records the network's events in order and
 * counts clicks on a full-screen game button, so the tests can tell whether the overlay blocks
 * touches, which events closing early or watching to the end brings, and whether the overlay
 * covers the screen. Playback moves only as the runner steps the scene.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/sdk/AdNetworkHost.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/TapCentre.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using engine::LocalAdNetwork;

// A scene whose ad network is a local one with a 1 s load and a 3 s video, and a game button below
// the overlay's close control.
class AdNetworkHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forced online so that the result does not depend on the connection of the machine
        // running the tests.
        services->reachability().SetOnlineOverride(true);
        services->Attach(scene);
        host.SetNetwork(&network);
        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene, "Game");
        gameButton =
            &engine::UiFactory::CreateButton(scene, "Under", canvas.transform(), "UNDER", glm::vec4(1));
        gameButton->GetComponent<engine::RectTransform>()->Stretch();
        gameButton->onClick.AddListener([this] { ++gameClicks; });
        auto& e = network.rewardedVideoEvents();
        e.rewarded.AddListener([this](const engine::AdPlacement&) { events.push_back("rewarded"); });
        e.closed.AddListener([this] { events.push_back("closed"); });
        e.ended.AddListener([this] { events.push_back("ended"); });
        // The listeners above are in place before this, so no event can be missed. The step after
        // it lasts as long as the load, which leaves a video ready when each test begins.
        network.Init("0f1e2d3c", {engine::AdUnit::RewardedVideo});
        runner.StepSeconds(1.0f);
    }
    // The network's own view, which the host made for the scene.
    engine::LocalAdVideoView& View() { return *network.view(); }

    void Tap(const engine::Component& target) {
        // The tap goes to a screen point, not to the component itself, so whatever lies on top
        // there receives it. That is what lets a tap aimed at the game button test the overlay.
        huck_test::TapPoint(scene, runner, target.GetComponent<engine::RectTransform>()->pixelRect().center());
    }

    huck_test::ScratchServices services;
    // The network outlives the scene, as a services context's does: the scene's view of it goes first.
    LocalAdNetwork network{
        services->reachability(), LocalAdNetwork::Settings{engine::AdFill::Available, 1.0f, 3.0f, false, "Reward", 1}};
    // The members below take references to the scene or objects in it, so it must be declared
    // before them.
    engine::Scene scene;
    engine::HeadlessRunner runner{scene, 1};
    engine::AdNetworkHost& host = scene.GetSystem<engine::AdNetworkHost>();
    engine::Button* gameButton = nullptr;
    int gameClicks = 0;
    std::vector<std::string> events;
};

TEST_F(AdNetworkHostTest, TheOverlayCountsDownAndItsCloseControlEndsTheVideoWithoutReward) {
    ASSERT_TRUE(network.IsRewardedVideoAvailable());
    EXPECT_EQ(View().overlay(), nullptr);
    network.ShowRewardedVideo();
    runner.StepSeconds(0.5f);
    ASSERT_NE(View().overlay(), nullptr);
    EXPECT_TRUE(View().overlay()->activeSelf());
    // The countdown rounds up: 2.5 s remain here and read as 3, and a second later 1.5 s read as
    // 2.
    EXPECT_EQ(View().countdownText()->text, "3");
    runner.StepSeconds(1.0f);
    EXPECT_EQ(View().countdownText()->text, "2");

    // The overlay takes every touch: the game's full-screen button underneath never hears it.
    Tap(*gameButton);
    EXPECT_EQ(gameClicks, 0);
    Tap(*View().closeButton());
    // Closing early brings neither "ended" nor "rewarded".
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(View().overlay()->activeSelf());
    Tap(*gameButton);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdNetworkHostTest, AVideoPlayedToItsEndShowsTheEndCardWhoseButtonCloses) {
    network.ShowRewardedVideo();
    // Just past the 3 s length. The reward arrives at the end of the video, before the end card is
    // closed.
    runner.StepSeconds(3.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "rewarded"}));
    ASSERT_TRUE(View().endCard()->activeInHierarchy());
    Tap(*View().continueButton());
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(View().overlay()->activeSelf());
    // The next video reuses the overlay.
    runner.StepSeconds(1.0f);
    // The second stepped above matches the load time, so another video can be shown.
    network.ShowRewardedVideo();
    runner.Step(1);
    EXPECT_TRUE(View().overlay()->activeSelf());
    // The card left from the first video must be hidden again when the overlay is reused.
    EXPECT_FALSE(View().endCard()->activeSelf());
}

TEST_F(AdNetworkHostTest, ScreenshotsOfTheVideoAndItsEndCard) {
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(540, 960, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    network.ShowRewardedVideo();
    // The first picture falls inside the 3 s video; the 2 s stepped at the end of the loop bring
    // the second to 3.3 s, when the end card is up.
    runner.StepSeconds(1.3f);
    for (const char* name : {"huck_ad_video.png", "huck_ad_end_card.png"}) {
        offscreen->Render(scene);
        const std::vector<std::uint8_t> pixels = offscreen->ReadPixels();
        const std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(engine::WritePng(path, 540, 960, pixels));
        std::printf("written to %s\n", path.c_str());
        // The overlay covers the whole screen: the game's white button shows nowhere along the edges.
        for (int y = 40; y < 960; y += 80)
            for (int x : {8, 531}) {
                // Four bytes per pixel, row by row. The columns 8 and 531 each lie 8 pixels in
                // from their edge of the 540 wide picture.
                const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
                EXPECT_FALSE(pixels[i] > 240 && pixels[i + 1] > 240 && pixels[i + 2] > 240) << x << "," << y;
            }
        runner.StepSeconds(2.0f);
    }
}

}  // namespace

/*
 * Drives a simulated ad network frame by frame through loading, playing, closing and paying a
 * rewarded video, and compares the exact order of its events. A show or close only queues its
 * events, and an Update call delivers them, so the tests follow such calls with an update, of zero
 * seconds when no time should pass. The recorder listens from construction on, and taking its list
 * empties it, so a comparison covers just what arrived since the last take. The fill setting, the
 * reachability override and the pause flag decide whether time leads to a loaded video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Reachability.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using engine::AdFill;
using engine::LocalAdNetwork;
using Phase = engine::LocalAdNetwork::Phase;

constexpr const char* KEY = "1a2b3c4d";

// Writes down every event the network delivers, by name, in order.
struct Recorder {
    // Holds what arrived since the last Take, whereas errors and rewards below pile up for the
    // recorder's whole life.
    std::vector<std::string> events;
    std::vector<engine::AdError> errors;
    std::vector<engine::AdPlacement> rewards;

    // The listeners capture this and are not removed again, so a Recorder must stay at one address
    // and the network must deliver nothing after it is gone.
    explicit Recorder(engine::AdNetwork& network) {
        auto& e = network.rewardedVideoEvents();
        e.opened.AddListener([this] { events.push_back("opened"); });
        e.ended.AddListener([this] { events.push_back("ended"); });
        e.rewarded.AddListener([this](const engine::AdPlacement& p) {
            events.push_back("rewarded");
            rewards.push_back(p);
        });
        e.closed.AddListener([this] { events.push_back("closed"); });
        e.showFailed.AddListener([this](const engine::AdError& error) {
            events.push_back("failed");
            errors.push_back(error);
        });
        e.availabilityChanged.AddListener(
            [this](bool available) { events.push_back(available ? "available" : "unavailable"); });
    }
    // Leaves an empty list behind, so two takes in a row never report the same event twice.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    // Forces the online state, so that loading does not depend on the connection of the machine
    // that runs the tests.
    void SetUp() override { reachability.SetOnlineOverride(true); }

    // Runs `seconds` of real time in frames of 0.1 s.
    void Run(float seconds) {
        // The small margin keeps rounding in the summed t from adding a frame: Run(1.9f) makes 19
        // updates and Run(0.1f) makes one.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) network.Update(0.1f);
    }
    // Brings the network to a loaded video with an empty event list. The assertion returns from
    // this helper alone, so a test that calls it still runs on after a failure here.
    void InitAndLoad() {
        network.Init(KEY, {engine::AdUnit::RewardedVideo});
        // The delay is read from the live settings, so the wait still fits if a test changes it
        // before calling.
        Run(network.settings().loadDelaySeconds);
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
        // Drops the "available" event of the load, which the callers would otherwise find at the
        // head of their lists.
        recorder.Take();
    }

    engine::Reachability reachability;
    // Declared after reachability, which it takes, and before recorder, which subscribes to it:
    // members are built in this order. With these settings a video loads in 2 s, plays for 5 s,
    // and pays 1 before the close.
    LocalAdNetwork network{reachability, LocalAdNetwork::Settings{AdFill::Available, 2.0f, 5.0f, false, "Reward", 1}};
    Recorder recorder{network};
};

using Events = std::vector<std::string>;

TEST_F(LocalAdNetworkTest, AVideoLoadsAfterTheDelayPlaysToItsEndAndPaysBeforeTheClose) {
    // Must exist before Init, or a key logged during initialisation would go unseen.
    huck_test::LogCapture log;
    network.Init(KEY, {engine::AdUnit::RewardedVideo});
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_FALSE(log.Contains(KEY));
    // 19 frames make 1.9 s, one frame short of the 2 s delay; the single frame after it completes
    // the load.
    Run(1.9f);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    Run(0.1f);
    EXPECT_TRUE(network.IsRewardedVideoAvailable());
    EXPECT_EQ(recorder.Take(), Events{"available"});

    network.ShowRewardedVideo();
    // Nothing is delivered from inside the show: the events wait for the main thread's turn.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(network.isShowing());
    // Zero seconds deliver the waiting events without moving the video on, so the playing time
    // below still starts from 0.
    network.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Events{"unavailable", "opened"}));
    // 49 frames of a 5 s video leave 0.1 s. The empty list shows that nothing is reported between
    // the opening and the end.
    Run(4.9f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_NEAR(network.videoSecondsLeft(), 0.1f, 1e-3f);
    Run(0.1f);
    // Reaching the end does not close the ad: it rests on the end card until Close is called, with
    // the reward already delivered.
    EXPECT_EQ(network.phase(), Phase::EndCard);
    EXPECT_EQ(recorder.Take(), (Events{"ended", "rewarded"}));
    EXPECT_EQ(recorder.rewards.at(0).placementName, LocalAdNetwork::DEFAULT_PLACEMENT);
    EXPECT_EQ(recorder.rewards.at(0).rewardAmount, 1);

    network.Close();
    network.Update(0.0f);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
    // The next video loads after the same delay.
    Run(2.0f);
    EXPECT_EQ(recorder.Take(), Events{"available"});
    // Counts showings, not loads: a second video is ready by now, but one has been shown.
    EXPECT_EQ(network.videosShown(), 1);
}

TEST_F(LocalAdNetworkTest, ClosingBeforeTheEndReportsTheCloseOnly) {
    InitAndLoad();
    network.ShowRewardedVideo("Revive");
    // 3 s of a 5 s video, so the close comes before the reward is earned.
    Run(3.0f);
    network.Close();
    // Long enough for a late reward to turn up if one were still pending, and for the next video
    // to load after its 2 s.
    Run(10.0f);
    EXPECT_EQ(recorder.Take(), (Events{"unavailable", "opened", "closed", "available"}));
    EXPECT_TRUE(recorder.rewards.empty());
}

TEST_F(LocalAdNetworkTest, ANetworkThatRewardsAfterTheCloseReportsTheRewardLast) {
    // Changed through the live settings before the video is shown; the rest of the flow is the
    // same as in the default order.
    network.settings().rewardAfterClose = true;
    InitAndLoad();
    network.ShowRewardedVideo();
    Run(5.0f);
    // The end is reported but the reward is held back, since this mode pays only once the ad has
    // been closed.
    EXPECT_EQ(recorder.Take(), (Events{"unavailable", "opened", "ended"}));
    network.Close();
    network.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Events{"closed", "rewarded"}));
}

// Runs one show per combination of fill and connection. Lack of fill or of a connection stops the
// load, so the show fails with no video. The Fail mode does load a video and reports it as
// available, then fails at playback, which uses that video up.
TEST_F(LocalAdNetworkTest, FillModesAndOfflineDecideWhetherAVideoLoadsAndPlays) {
    struct Case {
        AdFill fill;
        bool offline;
        bool available;
        Events afterShow;
        int errorCode;
    };
    const Case cases[] = {
        {AdFill::Available, false, true, {"unavailable", "opened"}, 0},
        {AdFill::Unavailable, false, false, {"failed"}, LocalAdNetwork::ERROR_NO_VIDEO},
        {AdFill::Fail, false, true, {"unavailable", "failed"}, LocalAdNetwork::ERROR_PLAYBACK_FAILED},
        {AdFill::Available, true, false, {"failed"}, LocalAdNetwork::ERROR_NO_VIDEO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::AdFillName(c.fill)) + (c.offline ? " offline" : ""));
        LocalAdNetwork local{reachability, LocalAdNetwork::Settings{c.fill, 1.0f, 5.0f, false, "Reward", 1}};
        // A fresh recorder for each case, so errors[0] below can only come from this case's show.
        Recorder events(local);
        reachability.SetOfflineOverride(c.offline);
        local.Init(KEY, {engine::AdUnit::RewardedVideo});
        // 3 s, well past the 1 s load delay, so a video still missing here is being withheld, not
        // late.
        for (int i = 0; i < 30; ++i) local.Update(0.1f);
        EXPECT_EQ(local.IsRewardedVideoAvailable(), c.available);
        events.Take();
        local.ShowRewardedVideo();
        local.Update(0.0f);
        EXPECT_EQ(events.Take(), c.afterShow);
        // Zero in the table stands for a show that reported no error.
        EXPECT_EQ(events.errors.empty() ? 0 : events.errors[0].code, c.errorCode);
        EXPECT_TRUE(events.rewards.empty());
        // Back online with fill, a video loads (a failed one is replaced by a new one).
        reachability.SetOfflineOverride(false);
        local.settings().fill = AdFill::Available;
        // One load delay of 1 s. In the first case the video opened above is still playing, 1 s
        // into its 5 s, hence the check for either a loaded or a showing video.
        for (int i = 0; i < 10; ++i) local.Update(0.1f);
        EXPECT_TRUE(local.IsRewardedVideoAvailable() || local.isShowing());
    }
}

TEST_F(LocalAdNetworkTest, AFillThatGoesAwayTakesTheLoadedVideoWithIt) {
    InitAndLoad();
    network.settings().fill = AdFill::Unavailable;
    // The setting is picked up by an update: a video that has already loaded is withdrawn and its
    // loss is reported.
    network.Update(0.1f);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    EXPECT_EQ(recorder.Take(), Events{"unavailable"});
}

TEST_F(LocalAdNetworkTest, ABadKeyLeavesTheNetworkOffAndIsNotLoggedInClear) {
    huck_test::LogCapture log;
    network.Init("not-a-key!", {engine::AdUnit::RewardedVideo});
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_TRUE(log.Contains("ads: not initialised"));
    EXPECT_FALSE(log.Contains("not-a-key!"));
    // More than twice the load delay, so a network that had quietly started would have reported a
    // video, and "failed" would not stand alone below.
    Run(5.0f);
    network.ShowRewardedVideo();
    network.Update(0.0f);
    EXPECT_EQ(recorder.Take(), Events{"failed"});
    EXPECT_EQ(recorder.errors.at(0).code, LocalAdNetwork::ERROR_NOT_INITIALIZED);

    // Without the rewarded unit nothing loads either.
    LocalAdNetwork bannersOnly{reachability};
    // Initialised with a valid key but another ad unit: the rewarded video loads only if its unit
    // was asked for, even after 10 s.
    bannersOnly.Init(KEY, {engine::AdUnit::Banner});
    for (int i = 0; i < 100; ++i) bannersOnly.Update(0.1f);
    EXPECT_FALSE(bannersOnly.IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, PauseStopsLoadingAndPlaying) {
    network.Init(KEY, {engine::AdUnit::RewardedVideo});
    network.OnApplicationPause(true);
    // Five times the load delay, yet updates made while paused do not count towards it.
    Run(10.0f);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.OnApplicationPause(false);
    Run(2.0f);
    ASSERT_TRUE(network.IsRewardedVideoAvailable());
    network.ShowRewardedVideo();
    Run(2.0f);
    network.OnApplicationPause(true);
    Run(10.0f);
    // The 10 s of paused updates would have carried the 5 s video past its end; it stays at the 2
    // s played before the pause.
    EXPECT_NEAR(network.videoSecondsPlayed(), 2.0f, 1e-3f);
    EXPECT_EQ(network.phase(), Phase::Playing);
}

// Events raised by a handler during delivery wait for the following update. Otherwise a show that
// fails inside the closed handler would be answered within the same delivery.
TEST_F(LocalAdNetworkTest, AShowAskedFromAHandlerIsAnsweredAtTheNextUpdate) {
    InitAndLoad();
    int closes = 0;
    // Declared ahead of the lambda, which captures it by reference and so reads the id that
    // AddListener returns afterwards.
    int handler = 0;
    handler = network.rewardedVideoEvents().closed.AddListener([&] {
        ++closes;
        network.rewardedVideoEvents().closed.RemoveListener(handler);  // removing itself while firing
        network.ShowRewardedVideo();                                   // nothing loaded yet: fails
    });
    network.ShowRewardedVideo();
    network.Update(0.0f);
    network.Close();
    network.Update(0.0f);
    // The handler has already asked for a show by now, but its failure is not in this batch.
    EXPECT_EQ(recorder.Take(), (Events{"unavailable", "opened", "closed"}));
    network.Update(0.0f);
    EXPECT_EQ(recorder.Take(), Events{"failed"});
    // Still 1 after another update, so removing itself while firing took effect.
    EXPECT_EQ(closes, 1);
    // A second show while one is on screen fails without disturbing it.
    Run(2.0f);
    network.ShowRewardedVideo();
    network.ShowRewardedVideo();
    network.Update(0.0f);
    // Looks at the last error because the list also holds the one from the handler's show.
    EXPECT_EQ(recorder.errors.back().code, LocalAdNetwork::ERROR_ALREADY_SHOWING);
    EXPECT_TRUE(network.isShowing());
}

TEST(AdFill, NamesReadBack) {
    for (AdFill fill : {AdFill::Available, AdFill::Unavailable, AdFill::Fail})
        EXPECT_EQ(engine::ParseAdFill(engine::AdFillName(fill)), fill);
    // An unknown name yields an empty result instead of falling back to some mode.
    EXPECT_FALSE(engine::ParseAdFill("sometimes"));
}

}  // namespace

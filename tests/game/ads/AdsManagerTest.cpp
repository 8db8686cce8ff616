// The rewarded-video flow and the after-level routing through the game scene: the round controller,
// the local ad network with its overlay, and stand-ins for the screens that pay the rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/Reachability.hpp"
#include "engine/sdk/AdNetworkHost.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/RewardTargets.hpp"
#include "support/EventLogLines.hpp"
#include "support/RoundScene.hpp"
#include "support/TapCentre.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

// The screens that pay rewards and show the hint, as far as the flow sees them.
struct MoneyButton final : engine::Component, MoneyReward {
    // A count and not a flag, so that a reward paid twice shows as 2.
    int paid = 0;
    void GetMoneyAfterReward() override { ++paid; }
};
struct RewardScreen final : engine::Component, SectionProgressReward {
    int paid = 0;
    void RewardedProcessing() override { ++paid; }
};
struct InternetHint final : engine::Component, NoInternetHint {
    int shown = 0;
    void ShowHint() override { ++shown; }
};

constexpr int MATCH_LEVEL = 12;  // routes through the start screen stop there

// Runs a round scene against the local ad network. The fixture holds plain pointers into objects
// that belong to the services and to the round, so they are valid from the end of SetUp until
// TearDown resets the round.
class AdsManagerTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // Forces the online state, so the results do not depend on the connection of the machine
        // running the tests.
        services->reachability().SetOnlineOverride(true);
        auto network = std::make_unique<engine::LocalAdNetwork>(
            services->reachability(), engine::LocalAdNetwork::Settings{engine::AdFill::Available, 1.0f, 3.0f, false, "Reward", 1});
        // Taken before the move, which leaves network empty. The object itself keeps its address,
        // so tests can go on steering it through this pointer.
        ads = network.get();
        (*services).SetAdNetwork(std::move(network));
        (*services).SetHaptics(std::make_unique<engine::LocalHaptics>());
        if (!(*services).socialNetwork().IsInitialized())
            (*services).socialNetwork().Init();

        // The record is stored before the round scene is made from the same services, so that the
        // scene can start from this level.
        huck_test::RoundScene::SaveRecord(*services, [](UserData& r) { r.level = MATCH_LEVEL; });
        round.emplace(*services);
        engine::Scene& scene = round->scene;
        // The counting components are added before Start(), so they are already in the scene when
        // its first frame runs.
        scene.Build([&] {
            engine::GameObject& canvas = scene.CreateGameObject("Screens");
            money = &scene.CreateGameObject("GetMoney", &canvas.transform()).AddComponent<MoneyButton>();
            rewardScreen =
                &scene.CreateGameObject("RewardScreen", &canvas.transform()).AddComponent<RewardScreen>();
            hint = &scene.CreateGameObject("NoInternet", &canvas.transform()).AddComponent<InternetHint>();
        });
        data = round->data;
        core = round->core;
        manager = data->adsManager.Get();
        runner = &*round->runner;
        round->Start();  // the first frame: the round is prepared and the network initialised
    }
    void TearDown() override {
        // The round goes first, while the services it was built on still exist. Both overrides are
        // then cleared, including the offline one that a test may have set.
        round.reset();
        services->reachability().SetOnlineOverride(false);
        services->reachability().SetOfflineOverride(false);
        TempDataFolder::TearDown();
    }

    engine::Scene& Scene() { return round->scene; }
    // The local network's own view of its video, as the scene shows it.
    engine::LocalAdVideoView& Host() { return *ads->view(); }
    void Tap(engine::Button& button) { huck_test::TapCentre(Scene(), *runner, button.gameObject()); }
    // Waits for a loaded video.
    void WaitForVideo() {
        // The wait is bounded, so a video that never loads fails the check below instead of
        // hanging. A fatal check in a helper leaves only the helper, and the calling test carries
        // on.
        runner->StepUntil([&] { return ads->IsRewardedVideoAvailable(); }, 300);
        ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    }
    // The player watches the video on screen to its end (the network reports its events).
    void WatchToEnd() {
        runner->StepUntil([&] { return ads->phase() == engine::LocalAdNetwork::Phase::EndCard; }, 400);
        // The phase changes first. One more frame lets the view show its end card before that is
        // checked.
        runner->Step();
        ASSERT_TRUE(Host().endCard() && Host().endCard()->activeInHierarchy());
    }
    void CloseVideo() {
        ASSERT_TRUE(ads->isShowing());
        // A video at its end card is left by the continue button, an unfinished one by the close
        // button, so this serves both watched and abandoned videos.
        Tap(ads->phase() == engine::LocalAdNetwork::Phase::EndCard ? *Host().continueButton()
                                                                   : *Host().closeButton());
        ASSERT_FALSE(ads->isShowing());
    }
    // A revive is not counted here, since it shows in isPlaying and not in a counter.
    int Paid() const { return money->paid + rewardScreen->paid; }
    int StoredLevel() {
        // Reads the record back from the settings and not from memory, so it proves that the level
        // was saved. A missing record gives -1, which matches no expected level.
        auto stored = SettingsUtils::Load<UserData>(*services, UserData::USER_DATA_KEY);
        return stored ? stored->level : -1;
    }
    static std::vector<std::string> Logged(const huck_test::LogCapture& log) {
        std::vector<std::string> out;
        const std::string prefix = std::string("[huck] I ") + AdsManager::LOG_MODULE + ": ";
        // Keeps the info lines of this module and cuts the prefix off, so a line ending in "No
        // internet." comes out as just that. Searching backwards from position 0 tests whether the
        // line starts with the prefix.
        for (const std::string& line : log.lines)
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        return out;
    }
    // Reads the event log file back and returns the names of the social entries in the order they
    // were written.
    std::vector<std::string> SocialEvents() {
        std::vector<std::string> names;
        for (const auto& line :
             huck_test::EventLogLines((*services).eventLog().FilePath()))
            if (line["sdk"] == "social") names.push_back(line["name"].get<std::string>());
        return names;
    }

    // Optional, because the round can be built only after SetUp has prepared the services and must
    // be gone before the base fixture cleans up.
    std::optional<huck_test::RoundScene> round;
    engine::HeadlessRunner* runner = nullptr;
    engine::LocalAdNetwork* ads = nullptr;
    GameData* data = nullptr;
    GameCore* core = nullptr;
    AdsManager* manager = nullptr;
    MoneyButton* money = nullptr;
    RewardScreen* rewardScreen = nullptr;
    InternetHint* hint = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AdsManagerTest, TheNetworkStartsWithTheBuildsKeyOnTheFirstFrame) {
    // SetUp has already run the first frame, so no stepping is needed here.
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(manager->adNetworkAppKeyAndroid, AdsManager::BUILD_APP_KEY_ANDROID);
    EXPECT_TRUE(engine::LocalAdNetwork::IsWellFormedKey(manager->adNetworkAppKeyAndroid));
    EXPECT_TRUE(engine::LocalAdNetwork::IsWellFormedKey(manager->adNetworkAppKeyIOS));
    EXPECT_EQ(manager->gameCore.Get(), core);
}

TEST_F(AdsManagerTest, EveryRoutingKeyRunsItsRoundStepAndWritesItsLineOnlyInDebug) {
    struct Case {
        InterstitialFor key;
        const char* line;
        int levelStep;
        bool playing;         // started at once, or waiting on the start screen
        bool viaStartScreen;  // the start screen's way hides the championship congratulation
    };
    const Case cases[] = {
        {InterstitialFor::NextLevel, "gameCore.GoToStartScreenNextLevel()", 1, false, true},
        {InterstitialFor::NextLevelInstantStart, "gameCore.NextLevel()", 1, true, false},
        {InterstitialFor::Restart, "gameCore.GoToStartScreenRestart()", 0, false, true},
        {InterstitialFor::OutOfShop, "gameCore.ResetLevel();", 0, false, false},
        {InterstitialFor::RestartInstantStart, "gameCore.Restart();", 0, true, false},
    };
    // The table runs twice on the same round. Two of its rows raise the level by one, so a pass
    // adds 2, and the checks therefore compare with the level read just before the call.
    for (bool debug : {true, false}) {
        manager->debug = debug;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.line) + (debug ? " with debug" : " without debug"));
            // The rows with an instant start leave a round running, which has to end before the
            // next route.
            if (data->isPlaying) core->GameOver();  // the routes follow a finished round
            runner->Step();
            const int level = data->userData.level;
            // Only the address is compared. The old level may be gone after the route, so it must
            // not be dereferenced.
            const Level* before = data->currentLevel.Get();
            engine::GameObject& congrats = *round->congrats;
            // Switched on by hand, so that a route that hides it can be told from one that leaves
            // it alone.
            congrats.SetActive(true);
            // Capturing starts after GameOver, so the log holds what the route itself wrote.
            huck_test::LogCapture log;
            manager->ShowInterstitial(c.key);
            EXPECT_EQ(manager->interstitialForState, c.key);
            EXPECT_EQ(data->userData.level, level + c.levelStep);
            EXPECT_EQ(StoredLevel(), level + c.levelStep);
            EXPECT_EQ(data->isPlaying, c.playing);
            EXPECT_NE(data->currentLevel.Get(), before);  // every route rebuilds the level
            EXPECT_EQ(congrats.activeSelf(), !c.viaStartScreen);
            // Debug decides about the line alone: the checks above are the same with and without
            // it.
            EXPECT_EQ(Logged(log), debug ? Lines{c.line} : Lines{});
            runner->Step();
        }
    }
    // A value outside the table does nothing.
    const int level = data->userData.level;
    // Cast from a number that is no routing key, so no row applies and the level must stay as it
    // was.
    manager->ShowInterstitial(static_cast<InterstitialFor>(7));
    EXPECT_EQ(data->userData.level, level);
}

TEST_F(AdsManagerTest, TheRewardIsPaidOnceOnWhicheverOfItsTwoEventsComesSecond) {
    for (bool rewardAfterClose : {false, true}) {
        SCOPED_TRACE(rewardAfterClose ? "reward after close" : "reward before close");
        // Changes the running network, so both orders of the two events are tested on one manager.
        ads->settings().rewardAfterClose = rewardAfterClose;
        WaitForVideo();
        huck_test::LogCapture log;
        manager->ShowRewardedFor(RewardFor::Money);
        EXPECT_TRUE(ads->isShowing());
        WatchToEnd();
        // The reward needs both events, watched and closed. At the end card at most the first has
        // arrived, so nothing may be paid yet.
        EXPECT_EQ(money->paid, 0);
        EXPECT_EQ(manager->rewardedIsWatched, !rewardAfterClose);
        CloseVideo();
        // Leaves a few frames for a reward event that arrives after the close.
        runner->Step(5);
        EXPECT_EQ(money->paid, 1);
        EXPECT_FALSE(manager->rewardedIsWatched);
        // Both flags are cleared by the payment. One left set would let the next video pay on a
        // single event.
        EXPECT_FALSE(manager->rewardedIsClosed);
        const Lines before{"Rewarded is loaded.", "Showing rewarded...", "Rewarded shown"};
        const Lines rewarded{"Should get reward! (Reward recieved)."};
        const Lines closed{"Rewarded closed."};
        const Lines grant{"Getting reward...", "Reward getted."};
        Lines expected = before;
        // The payment lines come last in either order, and the two events before them swap places.
        // The texts must match the logged ones letter for letter, spelling included.
        for (const Lines& part : rewardAfterClose ? std::vector<Lines>{closed, rewarded, grant}
                                                  : std::vector<Lines>{rewarded, closed, grant})
            expected.insert(expected.end(), part.begin(), part.end());
        EXPECT_EQ(Logged(log), expected);
        // Back to zero, so the second pass can again expect exactly 1.
        money->paid = 0;
    }
    const Lines events = SocialEvents();
    // One for each of the two passes.
    EXPECT_EQ(std::count(events.begin(), events.end(), "rv_shown"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rv_watched"), 2);
}

TEST_F(AdsManagerTest, AReviveVideoClosedBeforeItsEndPaysNothingAndTheNextPaysOnlyOnceClosed) {
    core->PlayButtonPressed();
    runner->Step();
    core->GameOver();
    runner->Step();
    ASSERT_FALSE(data->isPlaying);

    WaitForVideo();
    manager->ShowRewardedFor(RewardFor::Revive);
    // One second stops short of the end card, so CloseVideo takes the close button and the watched
    // event never comes.
    runner->StepSeconds(1.0);
    CloseVideo();
    runner->Step(2);
    EXPECT_FALSE(data->isPlaying) << "no revive for a video closed early";

    // The next video is granted on its own two events, not on what the first one left behind.
    WaitForVideo();
    manager->ShowRewardedFor(RewardFor::Revive);
    WatchToEnd();
    EXPECT_TRUE(manager->rewardedIsWatched);
    // If the closed flag of the first video were still set, the watched event alone would complete
    // the pair and revive the player during the video.
    EXPECT_FALSE(data->isPlaying) << "not revived while the video is still on screen";
    CloseVideo();
    runner->Step(2);
    EXPECT_TRUE(data->isPlaying);
    EXPECT_FALSE(manager->rewardedIsWatched);
    EXPECT_FALSE(manager->rewardedIsClosed);
}

TEST_F(AdsManagerTest, TheRewardGoesToThePurposeOfTheLastRequest) {
    WaitForVideo();
    manager->ShowRewardedFor(RewardFor::Money);
    huck_test::LogCapture log;
    // Refused because a video is already playing, yet it still replaces the purpose. The video
    // asked for as Money therefore pays the section progress, once.
    manager->ShowRewardedFor(RewardFor::SectionProgress);  // the first video still plays
    EXPECT_EQ(Logged(log), (Lines{"Rewarded is not loaded.", "Rewarded is not loaded"}));
    WatchToEnd();
    CloseVideo();
    runner->Step(2);
    EXPECT_EQ(money->paid, 0);
    EXPECT_EQ(rewardScreen->paid, 1);
}

TEST_F(AdsManagerTest, WithoutInternetTheHintShowsAndNothingIsShownOrPaid) {
    // A video is loaded before the connection goes, so the refusal below comes from the missing
    // internet and not from a missing video.
    WaitForVideo();
    // SetUp's online override is still set, so the offline one has to win over it.
    services->reachability().SetOfflineOverride(true);
    huck_test::LogCapture log;
    manager->ShowRewardedFor(RewardFor::Revive);
    // The purpose is recorded even though the request goes no further.
    EXPECT_EQ(manager->rewardForState, RewardFor::Revive);
    EXPECT_EQ(hint->shown, 1);
    EXPECT_EQ(Logged(log), Lines{"No internet."});
    // Waits to make sure that nothing is shown late.
    runner->StepSeconds(5.0);
    EXPECT_FALSE(ads->isShowing());
    EXPECT_EQ(Paid(), 0);
}

TEST_F(AdsManagerTest, NoVideoOrAFailedOneShowsAndPaysNothingAndAFailureSchedulesTheDelayedRequest) {
    ads->settings().fill = engine::AdFill::Unavailable;
    // Gives the network time to load, which it must not manage with this setting.
    runner->StepSeconds(3.0);
    huck_test::LogCapture log;
    manager->ShowRewardedFor(RewardFor::Money);
    EXPECT_EQ(Logged(log), (Lines{"Rewarded is not loaded.", "Rewarded is not loaded"}));
    EXPECT_FALSE(ads->isShowing());

    ads->settings().fill = engine::AdFill::Fail;
    // With this setting a video does become available, and the failure comes when it is shown.
    // That is what schedules the new request.
    WaitForVideo();
    manager->ShowRewardedFor(RewardFor::Money);
    runner->Step(2);
    EXPECT_FALSE(ads->isShowing());
    EXPECT_TRUE(manager->isReloadPending());
    // Ten seconds of real time, also in slow motion.
    Scene().time().timeScale = 0.2f;
    // 9.9 and then 0.2 seconds step across the ten second mark. At a time scale of 0.2 the scene's
    // own clock moves on by only about 2 seconds meanwhile, so a timer running on it would still
    // be pending at the end.
    runner->StepSeconds(9.9);
    EXPECT_TRUE(manager->isReloadPending());
    runner->StepSeconds(0.2);
    EXPECT_FALSE(manager->isReloadPending());
    EXPECT_EQ(Paid(), 0);
}

TEST_F(AdsManagerTest, AVideoWatchedForAReviveContinuesTheLostRound) {
    core->PlayButtonPressed();
    runner->Step();
    ASSERT_TRUE(data->isPlaying);
    // Remembered to prove that the revive goes on in the same zone instead of starting over.
    const int zone = data->CurrentZoneIndex;
    core->GameOver();
    runner->Step();
    ASSERT_FALSE(data->isPlaying);
    // The loss gives the opponent a point, which the revive takes back: 1 here, 0 at the end.
    EXPECT_EQ(data->userData.opponentScore, 1);

    WaitForVideo();
    manager->ShowRewardedFor(RewardFor::Revive);
    WatchToEnd();
    EXPECT_FALSE(data->isPlaying);  // not before the video has closed
    CloseVideo();
    runner->Step();
    EXPECT_TRUE(data->isPlaying);
    EXPECT_EQ(data->CurrentZoneIndex, zone);
    EXPECT_EQ(data->userData.opponentScore, 0);
}

TEST_F(AdsManagerTest, TheHandlersFollowTheManagersEnabledState) {
    manager->SetEnabled(false);
    WaitForVideo();
    // The video still plays to its end, as the helpers check, but a disabled manager must not
    // react to its events, so both flags stay false.
    manager->ShowRewardedVideo();
    WatchToEnd();
    CloseVideo();
    runner->Step(2);
    EXPECT_FALSE(manager->rewardedIsWatched);
    EXPECT_FALSE(manager->rewardedIsClosed);
    manager->SetEnabled(true);
    // Exactly one listener after switching off and on again. A second one would handle the same
    // close twice.
    EXPECT_EQ(ads->rewardedVideoEvents().closed.listenerCount(), 1);
}

/*
 * Sends the game to its next step after a level and pays out rewards for watched videos.
 * ShowRewardedFor stores what the reward is for, checks the connection and the loaded video, and
 * asks the network to show it. The network answers later through events, and
 * CheckRewardedWatchedConditions pays only once both the reward and the close have arrived. Awake
 * must run before OnEnable, which subscribes to the network that Awake fills in.
 */
#include "game/ads/AdsManager.hpp"

#include <array>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AdNetworkHost.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/RewardTargets.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RoundControl.hpp"
#include "game/publisher/Velkor.hpp"

namespace huck {

const char* const AdsManager::BUILD_APP_KEY_IOS = HUCK_AD_APP_KEY_IOS;
const char* const AdsManager::BUILD_APP_KEY_ANDROID = HUCK_AD_APP_KEY;

namespace {

// The round controller's step for each routing key, with the line written for it.
struct Route {
    void (RoundControl::*operation)();
    const char* logLine;
};
// Rows are picked by the numeric value of InterstitialFor, so their order must match the enum:
// value 1 calls RoundControl::NextLevel. A value added in the middle needs its row in the same
// place.
constexpr std::array<Route, 5> ROUTES = {{
    {&RoundControl::GoToStartScreenNextLevel, "gameCore.GoToStartScreenNextLevel()"},  // NextLevel
    {&RoundControl::NextLevel, "gameCore.NextLevel()"},                                // NextLevelInstantStart
    {&RoundControl::GoToStartScreenRestart, "gameCore.GoToStartScreenRestart()"},      // Restart
    {&RoundControl::ResetLevel, "gameCore.ResetLevel();"},                             // OutOfShop
    {&RoundControl::Restart, "gameCore.Restart();"},                                   // RestartInstantStart
}};

// The component set on a field, or else the first of the scene's components of that role.
template <class Role>
Role* FindRole(engine::Ref<engine::Component>& field, engine::Component& self) {
    // The field doubles as a cache: a component found once is reused, and a failed search leaves
    // it empty, so the next call looks again. A component that was set but does not have the role
    // gives null and is not replaced.
    if (!field) field = dynamic_cast<engine::Component*>(self.scene().FindObjectOfType<Role>());
    return dynamic_cast<Role*>(field.Get());
}

}  // namespace

void AdsManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<RoundControl>();
    // The results are dropped on purpose: these calls fill the fields early, and the same lookup
    // is repeated when a hint or payment is needed.
    FindRole<NoInternetHint>(internetConnectionUI, *this);
    FindRole<SectionProgressReward>(rewardScreenUI, *this);
    FindRole<MoneyReward>(getMoneyButton, *this);
    // A network set beforehand is kept; otherwise the one from the scene's services is used.
    if (!adNetwork) adNetwork = &scene().services().adNetwork();
    // The scene delivers the network's events at the start of its frames.
    scene().GetSystem<engine::AdNetworkHost>().SetNetwork(adNetwork);
}

// The listeners capture this, so each handle is kept for OnDisable to remove; a listener left
// behind would call into a component that may be gone.
void AdsManager::OnEnable() {
    engine::RewardedVideoEvents& events = adNetwork->rewardedVideoEvents();
    shownHandler_ = events.ended.AddListener([this] { OnRewardedVideoShownEvent(); });
    rewardedHandler_ = events.rewarded.AddListener(
        [this](const engine::AdPlacement& p) { OnRewardedVideoReceivedRewardEvent(p); });
    closedHandler_ = events.closed.AddListener([this] { OnRewardedVideoClosedEvent(); });
    failedHandler_ = events.showFailed.AddListener(
        [this](const engine::AdError& e) { OnRewardedVideoFailedToPlayEvent(e); });
}

void AdsManager::OnDisable() {
    engine::RewardedVideoEvents& events = adNetwork->rewardedVideoEvents();
    events.ended.RemoveListener(shownHandler_);
    events.rewarded.RemoveListener(rewardedHandler_);
    events.closed.RemoveListener(closedHandler_);
    events.showFailed.RemoveListener(failedHandler_);
}

void AdsManager::OnApplicationPause(bool isPaused) { adNetwork->OnApplicationPause(isPaused); }

void AdsManager::DebugLog(std::string_view line) const {
    if (debug) engine::Log::Info(LOG_MODULE, line);
}

void AdsManager::InitSDK() {
    adNetwork->Init(adNetworkAppKeyAndroid, {engine::AdUnit::RewardedVideo});
    DebugLog("Initializing ads...");
}

// ---- After-level routing ----

void AdsManager::ShowInterstitial(InterstitialFor state) {
    // The state is stored first because ProcessAfterInterstitial takes its route from the field,
    // and it runs within this same call.
    interstitialForState = state;
    ProcessAfterInterstitial();
}

void AdsManager::ProcessAfterInterstitial() {
    const auto index = static_cast<std::size_t>(interstitialForState);
    // A value beyond the table or a missing round controller ends here, with no step taken and no
    // line logged.
    if (index >= ROUTES.size() || !gameCore) return;
    const Route& route = ROUTES[index];
    (gameCore.Get()->*route.operation)();
    DebugLog(route.logLine);
}

// ---- Asking for a video ----

bool AdsManager::NoInternet() const { return !scene().services().reachability().IsInternetReachable(); }

bool AdsManager::IsRewardedLoaded() {
    const bool loaded = adNetwork->IsRewardedVideoAvailable();
    DebugLog(loaded ? "Rewarded is loaded." : "Rewarded is not loaded.");
    return loaded;
}

void AdsManager::ShowRewardedFor(RewardFor state) {
    // Kept until the reward is paid, since the network's events do not say what it was for. A
    // later request overwrites it, even one that then stops for lack of a connection.
    rewardForState = state;
    if (NoInternet()) {
        DebugLog("No internet.");
        if (auto* hint = FindRole<NoInternetHint>(internetConnectionUI, *this))
            hint->ShowHint();
        else
            engine::Log::Warning(LOG_MODULE, "no internet and no hint in the scene to say so");
        return;
    }
    // The caller gets no result: when no video is ready, nothing is shown and only the debug log
    // tells.
    if (IsRewardedLoaded()) {
        ShowRewardedVideo();
    } else {
        DebugLog("Rewarded is not loaded");
    }
}

void AdsManager::ShowRewardedVideo() {
    // Each video is granted on its own two events: what an earlier one left behind (closed early,
    // without its reward) must not pay this one on its reward event while it is still on screen.
    rewardedIsWatched = false;
    rewardedIsClosed = false;
    DebugLog("Showing rewarded...");
    adNetwork->ShowRewardedVideo();
}

// ---- The network's events ----

void AdsManager::OnRewardedVideoShownEvent() {
    if (gameData && gameData->velkor) gameData->velkor->FireSingleEvent("rv_shown");
    DebugLog("Rewarded shown");
}

void AdsManager::OnRewardedVideoReceivedRewardEvent(const engine::AdPlacement&) {
    // This may come before or after the close event, so both handlers set their own flag and run
    // the same check.
    rewardedIsWatched = true;
    DebugLog("Should get reward! (Reward recieved).");
    CheckRewardedWatchedConditions();
}

void AdsManager::OnRewardedVideoClosedEvent() {
    DebugLog("Rewarded closed.");
    rewardedIsClosed = true;
    CheckRewardedWatchedConditions();
}

// A failed show sets neither flag, so it pays nothing; it only starts the delayed request.
void AdsManager::OnRewardedVideoFailedToPlayEvent(const engine::AdError&) { ReloadRV(); }

// ---- Granting and paying ----

void AdsManager::CheckRewardedWatchedConditions() {
    // With the reward first, the check returns here because closed is still false, and the close
    // event then completes the pair. A video closed without a reward stops here as well.
    if (!(rewardedIsWatched && rewardedIsClosed)) return;
    DebugLog("Getting reward...");
    RewardedWatched();
    // Clearing both flags makes one pair of events pay once: a repeated close finds
    // rewardedIsWatched false.
    rewardedIsWatched = false;
    rewardedIsClosed = false;
}

void AdsManager::RewardedWatched() {
    if (gameData && gameData->velkor) gameData->velkor->FireSingleEvent("rv_watched");
    // Distinct from rewardedIsWatched, which records the network's event: this flag permits one
    // payment, and ProcessAfterRewarded uses it up.
    isRewardedWatched = true;
    ProcessAfterRewarded();
    DebugLog("Reward getted.");
}

void AdsManager::ProcessAfterRewarded() {
    if (isRewardedWatched) {
        // A missing receiver never stops the game: a revive without a round controller is skipped
        // silently, and the other two log a warning even when debug is off.
        switch (rewardForState) {
            case RewardFor::Revive:
                if (gameCore) gameCore->Revive();
                break;
            case RewardFor::SectionProgress:
                if (auto* screen = FindRole<SectionProgressReward>(rewardScreenUI, *this))
                    screen->RewardedProcessing();
                else
                    engine::Log::Warning(LOG_MODULE,
                                         "a section progress reward with no reward screen to pay it");
                break;
            case RewardFor::Money:
                if (auto* button = FindRole<MoneyReward>(getMoneyButton, *this))
                    button->GetMoneyAfterReward();
                else
                    engine::Log::Warning(LOG_MODULE, "a money reward with no get-money button to pay it");
                break;
        }
    }
    // Cleared whether or not a receiver was found, so an unpaid reward is not tried again later.
    isRewardedWatched = false;
}

// ---- The delayed request ----

void AdsManager::ReloadRV() {
    // Stopping the earlier routine first leaves at most one wait pending, and a second failure
    // during the delay starts the delay over.
    StopRoutine(reloadCoroutine_);
    reloadCoroutine_ = StartRoutine(ReloadCoroutine());
}

engine::Routine AdsManager::ReloadCoroutine() {
    // Suspends only this routine, so the game's frames go on during the delay.
    co_await engine::RealSeconds(RELOAD_DELAY_SECONDS);
    RequestRV();
}

// The network loads its next video by itself once a show is over or has failed; the request asks
// nothing further of it.
void AdsManager::RequestRV() {}

}  // namespace huck

#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "game/ads/InterstitialFor.hpp"
#include "game/ads/RewardFor.hpp"

namespace engine {
class AdNetwork;
struct AdError;
struct AdPlacement;
}  // namespace engine

namespace huck {

class RoundControl;
class GameData;

// Rewarded videos and the one exit from a finished level.
//
// A video is asked for with its purpose; the reward is paid only once the network has reported both
// that it was earned and that the video was closed, in either order, to the purpose of the last
// request. Every level-ending control asks ShowInterstitial with a routing key, which runs the round
// controller's step for it at once. While `debug` is set the flow writes its fixed lines to the
// platform log (module "AdsManager"); with it off it writes none.
class AdsManager final : public engine::Component {
public:
    // The build's app keys (HUCK_AD_APP_KEY, HUCK_AD_APP_KEY_IOS): 8 hexadecimal characters.
    static const char* const BUILD_APP_KEY_IOS;
    static const char* const BUILD_APP_KEY_ANDROID;
    static constexpr float RELOAD_DELAY_SECONDS = 10.0f;  // real time
    static constexpr const char* LOG_MODULE = "AdsManager";

    engine::Ref<engine::Component> internetConnectionUI;  // a NoInternetHint, found at creation if unset
    engine::Ref<engine::Component> rewardScreenUI;        // a SectionProgressReward, likewise
    engine::Ref<engine::Component> getMoneyButton;        // a MoneyReward, likewise
    RewardFor rewardForState = RewardFor::Revive;
    bool rewardedIsWatched = false;
    bool rewardedIsClosed = false;
    InterstitialFor interstitialForState = InterstitialFor::NextLevel;
    std::string adNetworkAppKeyIOS = BUILD_APP_KEY_IOS;
    std::string adNetworkAppKeyAndroid = BUILD_APP_KEY_ANDROID;  // the key passed to the network
    bool isRewardedWatched = false;
    bool debug = true;
    engine::Ref<GameData> gameData;
    engine::Ref<RoundControl> gameCore;  // the round controller
    // The network asked; the scene's services context's unless the scene sets another.
    engine::AdNetwork* adNetwork = nullptr;

    void Awake() override;
    void Start() override { InitSDK(); }
    void OnEnable() override;
    void OnDisable() override;
    // The application went to the background or came back: the network is told.
    void OnApplicationPause(bool isPaused);

    void InitSDK();
    void ShowRewardedFor(RewardFor state);
    void ShowInterstitial(InterstitialFor state);
    void ProcessAfterInterstitial();
    bool IsRewardedLoaded();
    bool NoInternet() const;
    void ShowRewardedVideo();
    void RewardedWatched();
    void ProcessAfterRewarded();
    void CheckRewardedWatchedConditions();
    void ReloadRV();
    void RequestRV();

    void OnRewardedVideoShownEvent();
    void OnRewardedVideoReceivedRewardEvent(const engine::AdPlacement& placement);
    void OnRewardedVideoClosedEvent();
    void OnRewardedVideoFailedToPlayEvent(const engine::AdError& error);

    // Whether a delayed request is waiting (after a failed show or ReloadRV).
    bool isReloadPending() const { return IsRunning(reloadCoroutine_); }

private:
    void DebugLog(std::string_view line) const;
    engine::Routine ReloadCoroutine();

    engine::RoutineHandle reloadCoroutine_;
    int shownHandler_ = 0;
    int rewardedHandler_ = 0;
    int closedHandler_ = 0;
    int failedHandler_ = 0;
};

}  // namespace huck

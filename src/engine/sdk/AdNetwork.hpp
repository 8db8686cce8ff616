#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AdEvent.hpp"

namespace engine {

class Scene;

// The kinds of ad an app asks the network to serve.
enum class AdUnit { RewardedVideo, Interstitial, Banner, Offerwall };
std::string_view AdUnitName(AdUnit unit);

// What a watched rewarded video earned, as the network reports it.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// Why a video could not be shown.
struct AdError {
    int code = 0;
    std::string description;
};

// The rewarded-video events of the network. They are delivered only from AdNetwork::Update, on the
// main thread, never from inside the call that caused them.
struct RewardedVideoEvents {
    AdEvent<> opened;                      // the video covers the screen
    AdEvent<> ended;                       // the video played to its end
    AdEvent<const AdPlacement&> rewarded;  // the reward was earned
    AdEvent<> closed;                      // the video left the screen
    AdEvent<const AdError&> showFailed;    // a show was asked for and could not happen
    AdEvent<bool> availabilityChanged;     // a video became ready (true) or stopped being (false)
};

// What a network shows in the scene while its video is on screen (the local network's overlay);
// the scene's AdNetworkHost owns it and refreshes it once a frame, after the network's Update.
class AdVideoView {
public:
    virtual ~AdVideoView() = default;
    virtual void Refresh() = 0;
};

// The ad network: initialised once with the app key and the ad units the app uses; serves rewarded
// videos when it has one loaded.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Asks for the loaded video to be shown; the outcome arrives as events.
    virtual void ShowRewardedVideo(const std::string& placementName = "") = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;
    // The main thread's turn, once a frame: the network advances by the real time since the last
    // call and delivers the events that came in meanwhile.
    virtual void Update(float realDeltaSeconds) = 0;
    // Its view in that scene; none (the default) for a network that draws over the app by itself.
    virtual std::unique_ptr<AdVideoView> CreateView(Scene& scene) {
        (void)scene;
        return nullptr;
    }

    RewardedVideoEvents& rewardedVideoEvents() { return events_; }

private:
    RewardedVideoEvents events_;
};

}  // namespace engine

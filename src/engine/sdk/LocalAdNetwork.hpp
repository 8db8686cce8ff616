#pragma once
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Reachability.hpp"
#include "engine/sdk/AdNetwork.hpp"

namespace engine {

class LocalAdVideoView;

// How the local network answers: a video loads and plays (Available), none ever loads
// (Unavailable), or one seems to load and then fails to play (Fail).
enum class AdFill { Available, Unavailable, Fail };
inline constexpr std::array<AdFill, 3> AD_FILLS{AdFill::Available, AdFill::Unavailable, AdFill::Fail};
std::string_view AdFillName(AdFill fill);
// "available", "unavailable", "fail"; none for anything else.
std::optional<AdFill> ParseAdFill(std::string_view name);

// The ad network on this machine. After Init a rewarded video loads in `loadDelaySeconds` of real
// time while the internet is reachable and the fill allows it; shown, it plays for `videoSeconds`
// (its view, LocalAdVideoView, draws it in the scene as a full-screen overlay with a countdown and a
// close control). Played to its end it reports ended and rewarded; the close control then reports closed.
// Closed before its end it reports closed only: no reward. After every show the next video loads.
// Application pause stops both clocks.
//
// Like the real service it refuses to work without a well-formed app key (8 hexadecimal
// characters), which it never writes to the log.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr std::size_t APP_KEY_LENGTH = 8;
    static constexpr const char* DEFAULT_PLACEMENT = "DefaultRewardedVideo";

    // Codes of AdError.
    static constexpr int ERROR_NOT_INITIALIZED = 501;
    static constexpr int ERROR_NO_VIDEO = 509;
    static constexpr int ERROR_ALREADY_SHOWING = 526;
    static constexpr int ERROR_PLAYBACK_FAILED = 1023;

    struct Settings {
        AdFill fill = AdFill::Available;
        float loadDelaySeconds = 2.0f;  // real time to load a video
        float videoSeconds = 15.0f;     // real time one video plays
        bool rewardAfterClose = false;  // report the reward after the close, as some networks do
        std::string rewardName = "Reward";
        int rewardAmount = 1;
    };

    enum class Phase {
        NotInitialized,
        Loading,  // waiting for a video (stays here while offline or without fill)
        Ready,    // a video is loaded
        Playing,  // on screen, counting down
        EndCard,  // played to its end, waiting for the close control
    };

    // Videos load while `reachability` (which must outlive the network) says the internet is there.
    explicit LocalAdNetwork(const Reachability& reachability) : reachability_(reachability) {}
    LocalAdNetwork(const Reachability& reachability, Settings settings)
        : reachability_(reachability), settings_(std::move(settings)) {}

    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
    bool IsInitialized() const override { return phase_ != Phase::NotInitialized; }
    bool IsRewardedVideoAvailable() const override { return phase_ == Phase::Ready; }
    void ShowRewardedVideo(const std::string& placementName = "") override;
    void OnApplicationPause(bool paused) override;
    void Update(float realDeltaSeconds) override;
    std::unique_ptr<AdVideoView> CreateView(Scene& scene) override;

    // The player's close control on the video.
    void Close();

    // Read and changed at any time; a new fill takes effect at the next Update.
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // The video on screen, for the overlay and tests.
    Phase phase() const { return phase_; }
    bool isShowing() const { return phase_ == Phase::Playing || phase_ == Phase::EndCard; }
    bool isPaused() const { return paused_; }
    float videoSecondsPlayed() const { return played_; }
    float videoSecondsLeft() const;
    const std::string& placementName() const { return placement_; }
    int videosShown() const { return videosShown_; }
    // The view drawing this network's video in a scene; null while none is.
    LocalAdVideoView* view() const { return view_; }
    // Events waiting for the next Update.
    std::size_t pendingEventCount() const { return pending_.size(); }

    static bool IsWellFormedKey(const std::string& appKey);

private:
    void Queue(std::function<void()> deliver) { pending_.push_back(std::move(deliver)); }
    void QueueShowFailed(int code, std::string description);
    void QueueRewarded();
    void StartLoading();
    bool CanLoad();

    const Reachability& reachability_;
    Settings settings_;
    Phase phase_ = Phase::NotInitialized;
    bool rewardedUnit_ = false;
    bool paused_ = false;
    float loaded_ = 0.0f;  // real seconds spent loading
    float played_ = 0.0f;  // real seconds of the video on screen
    // The machine's interfaces as last asked, and the real seconds since; asked again when stale.
    bool interfaceOnline_ = false;
    float interfaceAnswerAge_ = std::numeric_limits<float>::infinity();
    std::string placement_;
    int videosShown_ = 0;
    std::vector<std::function<void()>> pending_;
    LocalAdVideoView* view_ = nullptr;

    friend class LocalAdVideoView;
};

}  // namespace engine

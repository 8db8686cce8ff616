/*
 * Runs a pretend rewarded-video service as a state machine: Init starts Loading, Update moves
 * Loading to Ready and Playing to EndCard, ShowRewardedVideo starts Playing, and Close goes back
 * to Loading. The calls change the phase at once but only queue their events. Update delivers the
 * queue at its end, so handlers run from there and not inside Init, ShowRewardedVideo or Close.
 * Without regular Update calls nothing loads, plays or is reported.
 */
#include "engine/sdk/LocalAdNetwork.hpp"

#include <algorithm>
#include <cctype>

#include "engine/device/Log.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "ads";
// Frame times summed in floats fall a hair short of round delays.
constexpr float TIME_EPSILON = 1e-4f;
// How long the answer of the machine's interfaces is kept while a video waits to load.
constexpr float INTERFACE_CHECK_SECONDS = 0.25f;

}  // namespace

std::string_view AdUnitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::RewardedVideo:
            return "rewarded video";
        case AdUnit::Interstitial:
            return "interstitial";
        case AdUnit::Banner:
            return "banner";
        case AdUnit::Offerwall:
            return "offerwall";
    }
    return "unknown";
}

std::string_view AdFillName(AdFill fill) {
    switch (fill) {
        case AdFill::Available:
            return "available";
        case AdFill::Unavailable:
            return "unavailable";
        case AdFill::Fail:
            return "fail";
    }
    return "unknown";
}

// Compares against AdFillName, so both directions share one spelling. The match is exact: "Fail"
// gives none. A new fill is parsed only once it is also in AD_FILLS.
std::optional<AdFill> ParseAdFill(std::string_view name) {
    for (AdFill fill : AD_FILLS)
        if (AdFillName(fill) == name) return fill;
    return std::nullopt;
}

// The length is tested first, so an empty key fails although all_of is true for an empty range.
// The cast matters because isxdigit is undefined for negative char values.
bool LocalAdNetwork::IsWellFormedKey(const std::string& appKey) {
    return appKey.size() == APP_KEY_LENGTH && std::all_of(appKey.begin(), appKey.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

// A refused key leaves the phase at NotInitialized, so Init can be called again with a good one;
// after a success, later calls change nothing.
void LocalAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    if (IsInitialized()) {
        Log::Warning(MODULE, "initialised again: the first initialisation stands");
        return;
    }
    if (!IsWellFormedKey(appKey)) {
        Log::Error(MODULE, "not initialised: the app key of " + std::to_string(appKey.size()) +
                               " characters is not " + std::to_string(APP_KEY_LENGTH) +
                               " hexadecimal characters; no videos will be served");
        return;
    }
    std::string units;
    for (AdUnit unit : adUnits) {
        if (!units.empty()) units += ", ";
        units += AdUnitName(unit);
        if (unit == AdUnit::RewardedVideo) rewardedUnit_ = true;
    }
    Log::Info(MODULE, "initialised with a well-formed app key for " +
                          (units.empty() ? "no ad units" : units) +
                          " (fill: " + std::string(AdFillName(settings_.fill)) + ")");
    if (!rewardedUnit_) Log::Warning(MODULE, "rewarded video is not among the ad units: no videos will load");
    // Loading starts even without the rewarded unit: the network then counts as initialised, while
    // CanLoad keeps it from reaching Ready.
    StartLoading();
}

void LocalAdNetwork::StartLoading() {
    phase_ = Phase::Loading;
    loaded_ = 0.0f;
}

// An override answer from reachability_ wins and bypasses the cached interface answer, so a change
// of override counts at the next Update.
bool LocalAdNetwork::CanLoad() {
    if (!rewardedUnit_ || settings_.fill == AdFill::Unavailable) return false;
    if (const std::optional<bool> answer = reachability_.OverrideAnswer()) return *answer;
    // The age starts at infinity, so the first call asks the machine. At 60 updates a second it is
    // then asked about every 15th update.
    if (interfaceAnswerAge_ >= INTERFACE_CHECK_SECONDS) {
        interfaceOnline_ = Reachability::HasOnlineInterface();
        interfaceAnswerAge_ = 0.0f;
    }
    return interfaceOnline_;
}

// The view keeps a reference to this network and uses it in its destructor, so the network must
// outlive the view.
std::unique_ptr<AdVideoView> LocalAdNetwork::CreateView(Scene& scene) {
    return std::make_unique<LocalAdVideoView>(scene, *this);
}

// The clamp matters when videoSeconds is shortened during play: 8 s played of a video cut to 5 s
// gives 0, not -3.
float LocalAdNetwork::videoSecondsLeft() const {
    if (phase_ == Phase::Playing) return std::max(0.0f, settings_.videoSeconds - played_);
    return 0.0f;
}

// The text is logged before it is moved into the error; swapping the two would log a moved-from
// string.
void LocalAdNetwork::QueueShowFailed(int code, std::string description) {
    Log::Warning(MODULE, "rewarded video not shown: " + description);
    AdError error{code, std::move(description)};
    Queue([this, error] { rewardedVideoEvents().showFailed.Invoke(error); });
}

// The placement is copied now, so a new show or changed reward settings before delivery cannot
// alter this reward.
void LocalAdNetwork::QueueRewarded() {
    AdPlacement placement{placement_, settings_.rewardName, settings_.rewardAmount};
    Queue([this, placement] { rewardedVideoEvents().rewarded.Invoke(placement); });
}

// The order of the checks picks the error code: a playing video is not Ready either, so isShowing
// has to be asked first to report ERROR_ALREADY_SHOWING instead of ERROR_NO_VIDEO.
void LocalAdNetwork::ShowRewardedVideo(const std::string& placementName) {
    if (!IsInitialized()) return QueueShowFailed(ERROR_NOT_INITIALIZED, "the network is not initialised");
    if (isShowing()) return QueueShowFailed(ERROR_ALREADY_SHOWING, "a video is already on screen");
    if (phase_ != Phase::Ready) return QueueShowFailed(ERROR_NO_VIDEO, "no video is loaded");
    // Every show uses up the loaded video, also one that fails to play.
    Queue([this] { rewardedVideoEvents().availabilityChanged.Invoke(false); });
    // Handlers hear availability false first, then showFailed. Loading restarts, so a video can
    // seem ready again after the load delay.
    if (settings_.fill == AdFill::Fail) {
        StartLoading();
        return QueueShowFailed(ERROR_PLAYBACK_FAILED, "the video could not be played");
    }
    placement_ = placementName.empty() ? DEFAULT_PLACEMENT : placementName;
    phase_ = Phase::Playing;
    played_ = 0.0f;
    ++videosShown_;
    Log::Info(MODULE, "showing a rewarded video of " +
                          std::to_string(static_cast<int>(settings_.videoSeconds)) + " s (placement \"" +
                          placement_ + "\")");
    Queue([this] { rewardedVideoEvents().opened.Invoke(); });
}

void LocalAdNetwork::Close() {
    if (phase_ == Phase::Playing) {
        Log::Info(MODULE, "video closed after " + std::to_string(static_cast<int>(played_)) +
                              " s, before its end: no reward");
    } else if (phase_ != Phase::EndCard) {
        Log::Warning(MODULE, "close asked with no video on screen");
        return;
    }
    // Read before StartLoading, which overwrites the phase.
    const bool earned = phase_ == Phase::EndCard;
    StartLoading();
    Queue([this] { rewardedVideoEvents().closed.Invoke(); });
    // Queued after closed, so handlers see the reward last. With rewardAfterClose off, Update
    // queued it when the video ended.
    if (earned && settings_.rewardAfterClose) QueueRewarded();
}

// Repeated calls with the same state are ignored. Pausing holds the phases in Update, but queued
// events are still delivered.
void LocalAdNetwork::OnApplicationPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Log::Info(MODULE, paused ? "paused" : "resumed");
}

void LocalAdNetwork::Update(float realDeltaSeconds) {
    const float dt = std::max(0.0f, realDeltaSeconds);
    // Ages during a pause too, so an old answer is not reused after resuming.
    interfaceAnswerAge_ += dt;
    if (!paused_) {
        switch (phase_) {
            case Phase::Loading:
                if (CanLoad()) {
                    // Time offline does not reset the progress: with a 2 s delay, 1.5 s loaded
                    // before going offline leaves 0.5 s to load afterwards.
                    loaded_ += dt;
                    if (loaded_ + TIME_EPSILON >= settings_.loadDelaySeconds) {
                        phase_ = Phase::Ready;
                        Queue([this] { rewardedVideoEvents().availabilityChanged.Invoke(true); });
                    }
                }
                break;
            // Only the fill is checked here: going offline does not drop a video that is already
            // loaded.
            case Phase::Ready:
                // A fill that went away takes the loaded video with it.
                if (settings_.fill == AdFill::Unavailable) {
                    StartLoading();
                    Queue([this] { rewardedVideoEvents().availabilityChanged.Invoke(false); });
                }
                break;
            case Phase::Playing:
                played_ += dt;
                if (played_ + TIME_EPSILON >= settings_.videoSeconds) {
                    // Cuts off the last frame's overshoot, so the time played ends at exactly the
                    // video's length.
                    played_ = settings_.videoSeconds;
                    phase_ = Phase::EndCard;
                    Queue([this] { rewardedVideoEvents().ended.Invoke(); });
                    if (!settings_.rewardAfterClose) QueueRewarded();
                }
                break;
            case Phase::NotInitialized:
            case Phase::EndCard:
                break;
        }
    }
    // Handlers may ask for more (a new show): that is queued for the next Update.
    std::vector<std::function<void()>> deliver;
    // Handlers that queue more push onto the emptied pending_; pushing onto the vector being
    // looped over could reallocate it and invalidate the loop.
    deliver.swap(pending_);
    for (auto& event : deliver) event();
}

}  // namespace engine

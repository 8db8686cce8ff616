#pragma once
#include <optional>
#include <string>

#include "engine/sdk/AnalyticsTypes.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace huck::Velkor {

// The publisher's services behind one facade: records and preference values, time stamps of rounds
// and play time, the store and social page links, and analytics events (each sent to the analytics
// and the social-network services), all of one services context. Obtain the context's one instance
// with CREATOR::GetVelkor(services).
//
// The sound and record operations are member templates (a virtual cannot be generic) and pass
// straight to SettingsUtils; everything else is virtual so a test may stand in its own facade.
class Velkor {
public:
    explicit Velkor(engine::Services& services) : services_(services) {}
    virtual ~Velkor() = default;

    engine::Services& services() const { return services_; }

    // 1. Initialises the social-network service, then analytics. Run once when the instance is made.
    virtual void Init() = 0;
    // 2. Flips the source's mute flag; returns the new flag (true = muted).
    template <Mutable A>
    bool ToggleSound(A& audioSource) {
        return SettingsUtils::ToggleSound(audioSource);
    }
    // 3. Mute flag = !enable.
    template <Mutable A>
    void EnableSound(A& audioSource, bool enable) {
        SettingsUtils::EnableSound(audioSource, enable);
    }
    // 4, 5. Preference store writes, flushed at once.
    virtual void SavePrefData(const std::string& key, const std::string& value) = 0;
    virtual void SavePrefData(const std::string& key, int value) = 0;
    // 6, 7. Preference reads: "" and 0 for keys never stored.
    virtual std::string GetPrefStringData(const std::string& key) = 0;
    virtual int GetPrefIntData(const std::string& key) = 0;

    // 8. The record as the JSON file `key` + ".json" in the data folder, replaced atomically.
    // False when it could not be written (logged, or told in `error` when given); the old file is
    // then unchanged.
    template <class T>
    bool SaveUserData(const std::string& key, const T& value, std::string* error = nullptr) {
        return SettingsUtils::Save(services_, key, value, error);
    }
    // 8, through a writer: the record's bytes are handed to `writer`, which writes them on its own
    // terms (on its thread, or in place) and reports a write that fails.
    template <class T>
    bool SaveUserData(const std::string& key, const T& value, engine::FileWriter& writer) {
        return SettingsUtils::Save(services_, key, value, writer);
    }
    // 9. The record stored under `key`, or none when there is no such file (or it is damaged; it is
    // then kept aside).
    template <class T>
    std::optional<T> GetUserData(const std::string& key) {
        return SettingsUtils::Load<T>(services_, key);
    }
    // 9 with the outcome told apart (missing / read / damaged), so a caller can keep a damaged file
    // aside instead of overwriting it with defaults.
    template <class T>
    LoadResult<T> GetUserDataChecked(const std::string& key) {
        return SettingsUtils::LoadChecked<T>(services_, key);
    }

    // 10. Whole seconds since the "time_last_interstitial" stamp; 0 when missing or not a number.
    virtual int SecondsPassedFromLastInterstitial() = 0;
    // 11. Stamps "time_last_interstitial" with now + modifierSeconds (negative back-dates it).
    virtual void SaveInterstitialTimeStamp(double modifierSeconds) = 0;
    // 12. Not available: always fails (logs and returns false). Wire it to nothing.
    virtual bool ProcessDailyReward() = 0;
    // 13, 14. Open the app's store page / the publisher's social page.
    virtual void NavigateToStorePage() = 0;
    virtual void NavigateToFacebookPage() = 0;
    // 15, 16. Round timer under "round_time"; whole seconds, 0 when missing or not a number.
    virtual void StartRoundTimeStamp() = 0;
    virtual int GetRoundSeconds() = 0;
    // 17, 18. Play-time timer under "game_timer".
    virtual void StartGameTimer() = 0;
    virtual float GetGamePlayInSeconds() = 0;
    // 19-21. Progression events ("00007" to analytics) and "round_start" / "round_end" / "round_fail".
    virtual void FireRoundStartEvent(int level, int attempt) = 0;
    virtual void FireRoundEndEvent(int level, int attempt, int playSeconds) = 0;
    virtual void FireRoundFailEvent(int level, int attempt, int playSeconds) = 0;
    // 22, 23. Design event and app event of that name, without or with a value.
    virtual void FireSingleEvent(const std::string& singleEvent) = 0;
    virtual void FireSingleEvent(const std::string& singleEvent, float eventValue) = 0;
    // 24. Resource event; the app event is named after the flow ("Source" / "Sink").
    virtual void FireResourceEvent(engine::ResourceFlowType action, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    // 25. Error event of severity error; app event of that name.
    virtual void FireErrorEvent(const std::string& errorEvent) = 0;

protected:
    engine::Services& services_;
};

// Hands out the facade: the context's one VelkorImp, made (and initialised) on first use.
class CREATOR {
public:
    static Velkor& GetVelkor(engine::Services& services);
};

}  // namespace huck::Velkor

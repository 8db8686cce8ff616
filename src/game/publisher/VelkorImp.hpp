#pragma once
#include <string>

#include "game/publisher/Velkor.hpp"

namespace huck::Velkor {

// The facade over a services context and the storage utility.
class VelkorImp final : public Velkor {
public:
    static constexpr const char* lastInterstitialShowedTimeKey = "time_last_interstitial";
    static constexpr const char* roundTimer = "round_time";
    static constexpr const char* gameTimer = "game_timer";

    // The context's one instance; made (and initialised) on first use.
    static VelkorImp& GetInstance(engine::Services& services);

    // A facade of its own over the context (tests; the context's one instance is GetInstance's). Runs
    // Init.
    explicit VelkorImp(engine::Services& services);

    void Init() override;
    void SavePrefData(const std::string& key, const std::string& value) override;
    void SavePrefData(const std::string& key, int value) override;
    std::string GetPrefStringData(const std::string& key) override;
    int GetPrefIntData(const std::string& key) override;
    int SecondsPassedFromLastInterstitial() override;
    void SaveInterstitialTimeStamp(double modifierSeconds) override;
    bool ProcessDailyReward() override;
    void NavigateToStorePage() override;
    void NavigateToFacebookPage() override;
    void StartRoundTimeStamp() override;
    int GetRoundSeconds() override;
    void StartGameTimer() override;
    float GetGamePlayInSeconds() override;
    void FireRoundStartEvent(int level, int attempt) override;
    void FireRoundEndEvent(int level, int attempt, int playSeconds) override;
    void FireRoundFailEvent(int level, int attempt, int playSeconds) override;
    void FireSingleEvent(const std::string& singleEvent) override;
    void FireSingleEvent(const std::string& singleEvent, float eventValue) override;
    void FireResourceEvent(engine::ResourceFlowType action, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
    void FireErrorEvent(const std::string& errorEvent) override;

    // The progression name of a level: at least five digits with leading zeros (7 -> "00007").
    static std::string ProgressionName(int level);
    // Seconds since the stamp stored under `key`; 0 when missing or not a number.
    double ElapsedSecondsFromPref(const std::string& key);

};

}  // namespace huck::Velkor

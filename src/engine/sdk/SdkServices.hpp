#pragma once
#include <memory>
#include <string>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Analytics.hpp"
#include "engine/sdk/Attribution.hpp"
#include "engine/sdk/EventLog.hpp"
#include "engine/sdk/Haptics.hpp"
#include "engine/sdk/RatePrompt.hpp"
#include "engine/sdk/SocialNetwork.hpp"

namespace engine {

// The outside services of one process, as a phone's SDKs are: one of each. Made with the local
// stand-ins; a platform layer (or a test) may put its own service in place of one.
class SdkServices {
public:
    // The process's services, made on first use; their event log follows the data folder.
    static SdkServices& Default();

    SdkServices();
    // Stand-ins writing to this event log file.
    explicit SdkServices(std::string eventLogPath);
    SdkServices(const SdkServices&) = delete;
    SdkServices& operator=(const SdkServices&) = delete;
    ~SdkServices();

    EventLog& eventLog() { return *eventLog_; }
    Analytics& analytics() { return *analytics_; }
    SocialNetwork& socialNetwork() { return *socialNetwork_; }
    Attribution& attribution() { return *attribution_; }
    RatePrompt& ratePrompt() { return *ratePrompt_; }
    Haptics& haptics() { return *haptics_; }
    AdNetwork& adNetwork() { return *adNetwork_; }

    void SetAnalytics(std::unique_ptr<Analytics> analytics);
    void SetSocialNetwork(std::unique_ptr<SocialNetwork> socialNetwork);
    void SetAttribution(std::unique_ptr<Attribution> attribution);
    void SetRatePrompt(std::unique_ptr<RatePrompt> ratePrompt);
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    void SetAdNetwork(std::unique_ptr<AdNetwork> adNetwork);

private:
    void MakeStandIns();

    std::unique_ptr<EventLog> eventLog_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<SocialNetwork> socialNetwork_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<RatePrompt> ratePrompt_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<AdNetwork> adNetwork_;
};

}  // namespace engine

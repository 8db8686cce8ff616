#pragma once
#include "engine/sdk/EventLog.hpp"
#include "engine/sdk/SocialNetwork.hpp"

namespace engine {

// The social network's app events on this machine: lines of the event log (sdk "social", kind
// "app"). Events before Init are logged and dropped, as the real service refuses them.
class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(EventLog& log) : log_(log) {}

    void Init() override;
    bool IsInitialized() const override { return initialized_; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const AppEventParameters& parameters = AppEventParameters::object()) override;

private:
    EventLog& log_;
    bool initialized_ = false;
};

}  // namespace engine

#pragma once
#include "engine/sdk/Analytics.hpp"
#include "engine/sdk/EventLog.hpp"

namespace engine {

// The analytics service on this machine: every event becomes a line of the event log (sdk
// "analytics"). Like the real service it takes no events before Initialize: those are logged and
// dropped.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(EventLog& log) : log_(log) {}

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, float value) override;
    void AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void AddErrorEvent(ErrorSeverity severity, const std::string& message) override;

private:
    void Send(std::string kind, std::string name, std::optional<double> value = std::nullopt,
              nlohmann::ordered_json parameters = nlohmann::ordered_json::object());

    EventLog& log_;
    bool initialized_ = false;
};

}  // namespace engine

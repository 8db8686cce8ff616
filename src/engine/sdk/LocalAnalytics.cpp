/*
 * Stands in for an analytics service by turning typed calls into SdkEvent records in the event
 * log. The public Add methods only choose kind, name, value and parameters; they all go through
 * Send, which checks for initialisation and writes. Initialize has to come first, since earlier
 * events are dropped and not kept for later.
 */
#include "engine/sdk/LocalAnalytics.hpp"

#include <utility>

#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "analytics";

}  // namespace

void LocalAnalytics::Initialize() {
    if (initialized_) {
        Log::Warning(MODULE, "already initialised");
        return;
    }
    initialized_ = true;
    Log::Info(MODULE, "initialised (local service, events to " + log_.FilePath() + ")");
}

// The strings and parameters are taken by value and moved into the event. The warning uses kind
// and name, so it has to come before those moves.
void LocalAnalytics::Send(std::string kind, std::string name, std::optional<double> value,
                          nlohmann::ordered_json parameters) {
    if (!initialized_) {
        Log::Warning(MODULE, "not initialised: " + kind + " event \"" + name + "\" dropped");
        return;
    }
    SdkEvent event;
    event.sdk = "analytics";
    event.kind = std::move(kind);
    event.name = std::move(name);
    event.value = value;
    event.parameters = std::move(parameters);
    log_.Write(event);
}

// The status travels as a parameter; with no value given, the log shows null.
void LocalAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Send("progression", progression, std::nullopt, {{"status", ProgressionStatusName(status)}});
}

void LocalAnalytics::AddDesignEvent(const std::string& eventId) { Send("design", eventId); }

void LocalAnalytics::AddDesignEvent(const std::string& eventId, float value) {
    Send("design", eventId, value);
}

void LocalAnalytics::AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                      const std::string& itemType, const std::string& itemId) {
    // The flow's name doubles as the event name, and the amount is written both as the value and
    // as a parameter.
    Send("resource", std::string(ResourceFlowTypeName(flow)), amount,
         {{"flowType", ResourceFlowTypeName(flow)},
          {"currency", currency},
          {"amount", amount},
          {"itemType", itemType},
          {"itemId", itemId}});
}

void LocalAnalytics::AddErrorEvent(ErrorSeverity severity, const std::string& message) {
    Send("error", message, std::nullopt, {{"severity", ErrorSeverityName(severity)}});
}

}  // namespace engine

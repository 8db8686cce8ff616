/*
 * Writes app events to the shared event log once Init has run. LogAppEvent checks that state,
 * fills an SdkEvent from its arguments and hands it to the log.
 */
#include "engine/sdk/LocalSocialNetwork.hpp"

#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "social";

}  // namespace

void LocalSocialNetwork::Init() {
    if (initialized_) {
        Log::Warning(MODULE, "already initialised");
        return;
    }
    initialized_ = true;
    Log::Info(MODULE, "initialised (local service, events to " + log_.FilePath() + ")");
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const AppEventParameters& parameters) {
    if (!initialized_) {
        Log::Warning(MODULE, "not initialised: app event \"" + name + "\" dropped");
        return;
    }
    // Malformed parameters cost the event its parameters but not its place in the log: the name
    // and value are still written.
    if (!parameters.is_object()) {
        Log::Warning(MODULE,
                     "app event \"" + name + "\": parameters are not a name-value list, sent without them");
    }
    SdkEvent event;
    event.sdk = "social";
    event.kind = "app";
    event.name = name;
    // Tests whether a value was given, not whether it is nonzero, so 0 is recorded too.
    if (valueToSum) event.value = *valueToSum;
    if (parameters.is_object()) event.parameters = parameters;
    log_.Write(event);
}

}  // namespace engine

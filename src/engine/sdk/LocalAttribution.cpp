/*
 * Keeps the developer key and callback object name and logs what it was asked, contacting nothing.
 * SetDeveloperKey may store a key ahead of time, but InitSDK is what turns the service on, and it
 * takes its own copy of the key.
 */
#include "engine/sdk/LocalAttribution.hpp"

#include <algorithm>
#include <cctype>

#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "attribution";

std::string KeyDescription(const std::string& devKey) {
    return "developer key of " + std::to_string(devKey.size()) + " characters" +
           (LocalAttribution::IsWellFormedKey(devKey) ? "" : " (not a well-formed key)");
}

}  // namespace

bool LocalAttribution::IsWellFormedKey(const std::string& devKey) {
    // The length is tested first, so a key of any other size is refused unread. The cast matters
    // because isalnum is undefined for negative char values.
    return devKey.size() == DEV_KEY_LENGTH && std::all_of(devKey.begin(), devKey.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

void LocalAttribution::SetDeveloperKey(const std::string& devKey) {
    devKey_ = devKey;
    if (devKey.empty())
        Log::Warning(MODULE, "empty developer key: installs will not be attributed");
    else
        Log::Info(MODULE, "set " + KeyDescription(devKey));
}

void LocalAttribution::InitSDK(const std::string& devKey, const std::string& callbackObjectName) {
    // An empty key returns before any state changes, so an earlier initialisation stays in force.
    if (devKey.empty()) {
        Log::Error(MODULE, "not initialised: no developer key in this build");
        return;
    }
    // Compared before the assignment below, which would make the two equal.
    if (devKey != devKey_)
        Log::Warning(MODULE, "initialised with a key other than the one set; using the new one");
    devKey_ = devKey;
    callbackObjectName_ = callbackObjectName;
    if (initialized_) {
        Log::Warning(MODULE, "initialised again");
    }
    initialized_ = true;
    Log::Info(MODULE, "initialised with a " + KeyDescription(devKey) + ", callbacks to \"" +
                          callbackObjectName + "\"");
}

}  // namespace engine

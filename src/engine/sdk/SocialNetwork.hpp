#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Parameters of an app event, in the order given (values: numbers and text).
using AppEventParameters = nlohmann::ordered_json;

// The social network's app events: a name, an optional value to sum, parameters.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                             const AppEventParameters& parameters = AppEventParameters::object()) = 0;
};

}  // namespace engine

#pragma once
#include <string>

namespace engine {

// The install-attribution service: a developer key, then initialisation with the name of the scene
// object that receives its callbacks.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDeveloperKey(const std::string& devKey) = 0;
    virtual void InitSDK(const std::string& devKey, const std::string& callbackObjectName) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace engine

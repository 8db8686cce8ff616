#pragma once
#include <string>

#include "engine/sdk/Attribution.hpp"

namespace engine {

// The attribution service on this machine: checks the key and logs what it was asked. The key
// never reaches the log; only its length and whether it has the expected shape.
class LocalAttribution final : public Attribution {
public:
    static constexpr std::size_t DEV_KEY_LENGTH = 22;

    void SetDeveloperKey(const std::string& devKey) override;
    void InitSDK(const std::string& devKey, const std::string& callbackObjectName) override;
    bool IsInitialized() const override { return initialized_; }

    const std::string& callbackObjectName() const { return callbackObjectName_; }
    // Letters and digits, DEV_KEY_LENGTH of them.
    static bool IsWellFormedKey(const std::string& devKey);

private:
    std::string devKey_;
    std::string callbackObjectName_;
    bool initialized_ = false;
};

}  // namespace engine

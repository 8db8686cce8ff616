/*
 * Abstract interface that lets game code send analytics events without knowing which service takes
 * them.
 */
#pragma once
#include <string>

#include "engine/sdk/AnalyticsTypes.hpp"

namespace engine {

// The analytics service: progression, design, resource and error events.
class Analytics {
public:
    // Virtual so that an implementation can be deleted through an Analytics pointer.
    virtual ~Analytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    // An implementation that overrides just one of the two overloads hides the other from calls
    // made through its own type.
    virtual void AddDesignEvent(const std::string& eventId, float value) = 0;
    virtual void AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace engine

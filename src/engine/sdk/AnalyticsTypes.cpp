/*
 * Turns the analytics enums into fixed text. The views point at string literals, so they stay
 * valid for the whole run and nobody frees them.
 */
#include "engine/sdk/AnalyticsTypes.hpp"

namespace engine {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached when the value matches no enumerator, such as an integer cast to the enum; a new
    // enumerator without a case also ends up here.
    return "Unknown";
}

std::string_view ResourceFlowTypeName(ResourceFlowType flow) {
    switch (flow) {
        case ResourceFlowType::Source:
            return "Source";
        case ResourceFlowType::Sink:
            return "Sink";
    }
    return "Unknown";
}

// These names are lower case, unlike those of the other two enums.
std::string_view ErrorSeverityName(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Debug:
            return "debug";
        case ErrorSeverity::Info:
            return "info";
        case ErrorSeverity::Warning:
            return "warning";
        case ErrorSeverity::Error:
            return "error";
        case ErrorSeverity::Critical:
            return "critical";
    }
    return "unknown";
}

}  // namespace engine

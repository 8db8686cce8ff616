#pragma once
#include <string_view>

namespace engine {

// Where a round stands when its progression event is sent.
enum class ProgressionStatus { Start, Complete, Fail };

// Direction of a resource flow: money earned (Source) or spent (Sink).
enum class ResourceFlowType { Source, Sink };

enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

// The names the analytics services use on the wire ("Source", "Complete", "error", ...).
std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view ResourceFlowTypeName(ResourceFlowType flow);
std::string_view ErrorSeverityName(ErrorSeverity severity);

}  // namespace engine

#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// One event as a service received it.
struct SdkEvent {
    std::string sdk;   // "analytics", "social"
    std::string kind;  // "progression", "design", "resource", "error", "app"
    std::string name;
    std::optional<double> value;  // null in the log when absent
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
};

// The local services' record of what they were sent: one JSON object per line,
//   {"sdk":..,"kind":..,"name":..,"value":..,"parameters":{..},"time":"2026-12-23T10:04:05.250"}
// appended to "events.jsonl" in the data folder and flushed with every event, so a crash keeps
// everything sent before it. The time is the local clock's.
//
// Lines are written whole (a torn last line, from a crash or a full disk, is cut off before the next
// one). A write that fails drops the event and is logged, once: the game never waits on or fails with
// its services. The next success is logged too, with the count of events lost meanwhile.
class EventLog {
public:
    static constexpr const char* FILE_NAME = "events.jsonl";

    // Follows the data folder: the path is worked out at every write.
    EventLog() = default;
    explicit EventLog(std::string filePath) : fixedPath_(std::move(filePath)) {}

    void Write(const SdkEvent& event);
    std::string FilePath() const;
    int droppedCount() const { return dropped_; }

    static std::string FormatLine(const SdkEvent& event, const std::string& timeText);

private:
    std::optional<std::string> fixedPath_;
    int dropped_ = 0;
    int droppedInARow_ = 0;
};

}  // namespace engine

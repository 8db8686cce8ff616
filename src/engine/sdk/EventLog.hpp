#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/device/LocalClock.hpp"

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

    // Times from `clock` (the machine's when null), which must outlive the log.
    explicit EventLog(std::string filePath, const LocalClock* clock = nullptr)
        : filePath_(std::move(filePath)), clock_(clock) {}

    void Write(const SdkEvent& event);
    const std::string& FilePath() const { return filePath_; }
    int droppedCount() const { return dropped_; }

    static std::string FormatLine(const SdkEvent& event, const std::string& timeText);

private:
    std::string filePath_;
    const LocalClock* clock_ = nullptr;
    int dropped_ = 0;
    int droppedInARow_ = 0;
};

}  // namespace engine

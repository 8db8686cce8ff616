#include "engine/sdk/EventLog.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "events";

std::string TimeText(const LocalDateTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    return text;
}

// Appends one line and flushes it; the reason on failure.
std::optional<std::string> AppendLine(const std::string& path, const std::string& line) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code error;
        std::filesystem::create_directories(parent, error);
        if (error) return "cannot create " + parent.string() + ": " + error.message();
    }
    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (!file) return std::string("cannot open: ") + std::strerror(errno);
    const bool written = std::fputs(line.c_str(), file) >= 0 && std::fflush(file) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) return std::string("cannot write: ") + std::strerror(writeErrno);
    return std::nullopt;
}

}  // namespace

std::string EventLog::FormatLine(const SdkEvent& event, const std::string& timeText) {
    nlohmann::ordered_json line;
    line["sdk"] = event.sdk;
    line["kind"] = event.kind;
    line["name"] = event.name;
    line["value"] = event.value ? nlohmann::ordered_json(*event.value) : nlohmann::ordered_json();
    line["parameters"] = event.parameters.is_object() ? event.parameters : nlohmann::ordered_json::object();
    line["time"] = timeText;
    // Names come from the game and from outside; never let bad UTF-8 stop the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void EventLog::Write(const SdkEvent& event) {
    const std::string& path = filePath_;
    const LocalDateTime now = clock_ ? clock_->Now() : LocalClock::MachineNow();
    if (const auto failure = AppendLine(path, FormatLine(event, TimeText(now)))) {
        ++dropped_;
        ++droppedInARow_;
        Log::Error(MODULE, path + ": " + *failure + "; " + event.sdk + " event \"" + event.name + "\" lost");
        return;
    }
    if (droppedInARow_ > 0) {
        Log::Info(MODULE, path + " writable again after " + std::to_string(droppedInARow_) + " lost events");
        droppedInARow_ = 0;
    }
}

}  // namespace engine

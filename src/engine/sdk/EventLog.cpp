/*
 * Appends SDK events to a text file, one JSON object per line. Write takes the time, has
 * FormatLine build the line and AppendLine put it in the file, opening and closing the file for
 * every event. A failed write loses that event but doesn't stop the caller: it is counted, and the
 * log hears about the start and the end of a run of losses.
 */
#include "engine/sdk/EventLog.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/device/LineFile.hpp"
#include "engine/device/LocalClock.hpp"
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

// Appends one whole line (never a part of one); the reason on failure.
std::optional<std::string> AppendLine(const std::string& path, const std::string& line) {
    // A bare file name has an empty parent, and then there is no directory to create.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code error;
        std::filesystem::create_directories(parent, error);
        if (error) return "cannot create " + parent.string() + ": " + error.message();
    }
    std::string error;
    const int fd = OpenLineFile(path, &error);
    if (fd < 0) return error;
    // The result is kept rather than returned at once, so the descriptor is closed on failure too.
    const bool written = AppendWholeLine(fd, line, &error);
    ::close(fd);
    if (!written) return error;
    return std::nullopt;
}

}  // namespace

// The ordered JSON type keeps keys in the order they are set here. A missing value becomes null,
// and parameters that aren't an object become {}. The dump is compact and escapes line breaks
// inside strings, so the added newline is the only one.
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
        // This total is not reset here, while droppedInARow_ covers the current run. Three
        // failures and then a success give one error, one notice of 3 lost events, and a run count
        // back at 0.
        ++dropped_;
        // Said once: the events after it are counted and the count told when writing works again.
        if (droppedInARow_++ == 0)
            Log::Error(MODULE, path + ": " + *failure + "; " + event.sdk + " event \"" + event.name +
                                   "\" lost, and the events after it until the file can be written again");
        return;
    }
    if (droppedInARow_ > 0) {
        Log::Info(MODULE, path + " writable again after " + std::to_string(droppedInARow_) + " lost events");
        droppedInARow_ = 0;
    }
}

}  // namespace engine

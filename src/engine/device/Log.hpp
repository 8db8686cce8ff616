#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The platform log. Every line reads "[huck] W module: message" and goes to stderr (unless switched
// off), to the log file once one is set, and to every sink. Lines are flushed as they are written so
// the file keeps everything up to a crash; the file holds whole lines only (see LineFile).
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view module, std::string_view message)>;

    static void Info(std::string_view module, std::string_view message);
    static void Warning(std::string_view module, std::string_view message);
    static void Error(std::string_view module, std::string_view message);
    static void Write(LogLevel level, std::string_view module, std::string_view message);

    // Also appends every line to this file (the folder must exist); an empty path stops that.
    static void SetFile(const std::string& path);
    // Returns an id for RemoveSink. Sinks are called after the line is written, outside any lock,
    // so a sink may log itself.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStderr(bool on);

    // The line as written: "[huck] W storage: message" (no newline).
    static std::string FormatLine(LogLevel level, std::string_view module, std::string_view message);
};

}  // namespace engine

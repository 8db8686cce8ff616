/*
 * Sends log lines to stderr, to a file and to registered sinks. Info, Warning and Error go through
 * Write, which formats the line, writes it under the mutex and calls the sinks once the lock is
 * released. The same mutex guards the settings, so they can be changed while other threads log.
 */
#include "engine/device/Log.hpp"

#include "engine/device/LineFile.hpp"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    int file = -1;  // the log file, appended to one whole line at a time
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// Never destroyed, so logging from other static destructors stays safe.
LogState& State() {
    // C++ runs this initialiser once, even when several threads make the first call together.
    static LogState* state = new LogState;
    return *state;
}

char LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    // Reached only by a value outside the enum. With no default above, a compiler can warn about a
    // new level that lacks a letter.
    return '?';
}

}  // namespace

std::string Log::FormatLine(LogLevel level, std::string_view module, std::string_view message) {
    std::string line = "[huck] ";
    line += LevelLetter(level);
    line += ' ';
    line += module;
    line += ": ";
    line += message;
    return line;
}

void Log::Write(LogLevel level, std::string_view module, std::string_view message) {
    const std::string line = FormatLine(level, module, message) + "\n";
    std::vector<std::pair<int, Sink>> sinks;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.toStderr) std::fputs(line.c_str(), stderr);
        // A line that cannot be written is lost (the log has nowhere to report that).
        if (state.file >= 0) AppendWholeLine(state.file, line);
        // The loop below runs on a copy, so a sink may add or remove sinks without upsetting it. A
        // sink removed after this point still gets the current message.
        sinks = state.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, module, message);
}

void Log::Info(std::string_view module, std::string_view message) { Write(LogLevel::Info, module, message); }
void Log::Warning(std::string_view module, std::string_view message) {
    Write(LogLevel::Warning, module, message);
}
void Log::Error(std::string_view module, std::string_view message) {
    Write(LogLevel::Error, module, message);
}

void Log::SetFile(const std::string& path) {
    std::string failure;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        // The old file is closed before the new one is opened, so a failed open leaves no log file
        // at all.
        if (state.file >= 0) ::close(state.file);
        state.file = -1;
        if (!path.empty()) {
            std::string error;
            state.file = OpenLineFile(path, &error);
            if (state.file < 0) failure = "cannot open log file " + path + ": " + error;
        }
    }
    // Logged only after the block ends: Error takes the same mutex, which is not recursive, and
    // would deadlock inside it. The file is -1 by now, so the message reaches stderr and the
    // sinks.
    if (!failure.empty()) Error("log", failure);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not handed out again, so removing an old id cannot hit a newer sink.
    const int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderr(bool on) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.toStderr = on;
}

}  // namespace engine

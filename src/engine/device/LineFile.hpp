#pragma once
#include <string>
#include <string_view>

namespace engine {

// Files that grow one line at a time (the event log, the log), kept to whole lines: a line is written
// whole or not at all, and a last line cut short by a crash or a full disk is cut off when the file
// is next opened, so no later line is ever glued onto it.

// Opens `path` for appending (created rw-r--r--), first cutting off a last line that has no
// newline. The descriptor, or -1 with the reason.
int OpenLineFile(const std::string& path, std::string* error = nullptr);

// Appends `line` (which ends with '\n'). When only part of it could be written the file is cut back
// to its length before, and false is returned with the reason.
bool AppendWholeLine(int fd, std::string_view line, std::string* error = nullptr);

}  // namespace engine

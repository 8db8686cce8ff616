/*
 * Works out where the app's data folder is, tests that it can hold files and clears out leftovers
 * of interrupted replacements. The path comes from the caller's choice, then the environment, then
 * the user database, with a folder under /tmp as the last resort. Finding the path touches no
 * files; only CheckUsable creates the folder.
 */
#include "engine/device/DataFolder.hpp"

#include "engine/device/AtomicFile.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// "/data//" becomes "/data", while "/" keeps its one character and stays the root.
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    // No usable $HOME (some service environments): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so found must be checked as well.
    // pw_dir points into buffer; returning a std::string copies it before the buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/tmp/huck-" + std::to_string(getuid());
}

// "<name>.json.tmp-XXXXXX": the name mkostemp gives the temporary file of a replacement.
bool IsStaleTemp(const std::string& name) {
    static constexpr std::string_view MARK = ".json.tmp-";
    constexpr std::size_t RANDOM_CHARS = 6;
    // The extra 1 asks for at least one character before the mark. For "save.json.tmp-aB3xY9", 20
    // characters long, the mark must start at 20 - 6 - 10 = 4.
    if (name.size() < MARK.size() + RANDOM_CHARS + 1) return false;
    const std::size_t at = name.size() - RANDOM_CHARS - MARK.size();
    if (name.compare(at, MARK.size(), MARK) != 0) return false;
    for (std::size_t i = name.size() - RANDOM_CHARS; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> DataFolder::CheckUsable(const std::string& folder) {
    std::string error;
    if (!EnsureFolder(folder, &error)) return error;
    std::string probe = folder + "/.probe-XXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return std::string("cannot create a file: ") + std::strerror(errno);
    // A full disk may only say so when the data is written or flushed.
    const char bytes[] = "{}\n";
    // The size leaves out the terminating zero, so three bytes are written.
    const bool written = ::write(fd, bytes, sizeof bytes - 1) == static_cast<ssize_t>(sizeof bytes - 1);
    const int writeErrno = errno;
    const bool flushed = written && ::fsync(fd) == 0;
    // Saved at once because close and unlink may change errno.
    const int flushErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return std::string("cannot write a file: ") + std::strerror(writeErrno);
    // EINVAL means the file system cannot flush such a file, which does not stop it from storing
    // one.
    if (!flushed && flushErrno != EINVAL) return std::string("cannot write a file: ") + std::strerror(flushErrno);
    return std::nullopt;
}

// Call it before replacements start in this folder: the temporary file of a running ReplaceFile
// has the same name form, and removing it would make that rename fail. A folder that cannot be
// opened counts as 0 removed.
int DataFolder::SweepStaleTemps(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // With flags 0 unlinkat refuses folders, so a folder with a matching name stays and is not
        // counted.
        if (IsStaleTemp(name) && ::unlinkat(::dirfd(dir), name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::string DataFolder::DefaultPath() {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return WithoutTrailingSlashes(xdg) + "/huck";
    return WithoutTrailingSlashes(HomeFolder()) + "/.local/share/huck";
}

std::string DataFolder::Resolve(std::string chosen) {
    return chosen.empty() ? DefaultPath() : WithoutTrailingSlashes(std::move(chosen));
}

}  // namespace engine

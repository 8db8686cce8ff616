/*
 * Reads whole files, replaces them so that their name holds either the old or the new content,
 * creates chains of folders and moves files out of the way. ReplaceFile works in a fixed order
 * (temporary file, permissions, write, flush, close, rename, folder flush), and a failure up to
 * and including the rename goes through one cleanup path. New or renamed entries are followed by a
 * flush of their folder, whose failure does not turn the result into an error. The fsync calls
 * here pass through one counter per thread. Errors travel as text in an optional string, which is
 * emptied on success.
 */
#include "engine/device/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/device/LocalClock.hpp"
#include "engine/device/Log.hpp"

namespace engine {
namespace {

StepFault AtStep(const FileFaults& faults, FileStep step, const std::string& path, const std::string& temp) {
    // Without a hook the default StepFault has error 0 and maxBytes -1, which ReplaceFile takes as
    // "carry on unchanged".
    return faults.stepHook ? faults.stepHook(step, path, temp) : StepFault{};
}

// One counter per thread needs no lock, and flushes made by a writing thread do not show up in
// another thread's count.
thread_local std::uint64_t fsyncCalls = 0;

int CountedFsync(int fd) {
    ++fsyncCalls;
    return ::fsync(fd);
}

std::string ErrnoText(int code) { return std::strerror(code); }

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string ParentFolder(const std::string& path) {
    // "a/b.json" gives "a", "/b.json" gives "/" and a bare "b.json" gives ".", so the result can
    // be opened as a folder in each case.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsFolder(const std::string& path, bool* exists) {
    // stat follows symbolic links, so a link to a folder counts as a folder. Any failure of stat
    // sets exists to false, not just a missing entry; EnsureFolder then lets mkdir report the
    // reason.
    struct stat info {};
    *exists = ::stat(path.c_str(), &info) == 0;
    return *exists && S_ISDIR(info.st_mode);
}

// Flushes a folder's entries (a new name, a rename) to the device. Some file systems cannot flush
// folders (EINVAL); their entries are then as durable as they allow.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // errno is looked at only when the fsync failed, as a successful call does not reset it.
    const bool synced = CountedFsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(fd);
    errno = code;  // the caller reports the fsync's error, not the close's
    return synced;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        SetError(error, code == ENOENT || code == ENOTDIR ? "" : "cannot open " + path + ": " + ErrnoText(code));
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        // A read may return less than the buffer holds before the end of the file, so only a
        // result of 0 ends the loop. An empty file therefore gives an empty string, not nullopt.
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            SetError(error, "cannot read " + path + ": " + ErrnoText(code));
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    SetError(error, "");
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error,
                 const FileFaults* simulated) {
    static const FileFaults none;
    const FileFaults& faults = simulated ? *simulated : none;
    // The temporary file lies in the target's own folder because rename cannot move a file between
    // file systems. IsStaleTemp in DataFolder.cpp recognises this name form, so the two must
    // change together.
    std::string pattern = path + ".tmp-XXXXXX";
    // mkostemp overwrites the six X characters in place and needs a writable, zero-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside " + path + ": " + ErrnoText(errno));
        return false;
    }
    const std::string temp(name.data());
    // Callers build the message, including its errno text, before this body runs, so close and
    // unlink cannot change the reported error. An fd of -1 means the file is already closed.
    auto fail = [&](const std::string& message) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, message);
        return false;
    };

    // Keep the old file's permissions; a new file gets rw-r--r-- (mkostemp makes rw-------).
    mode_t mode = 0644;
    // The mask 07777 drops the file type from st_mode and keeps the permission, set-id and sticky
    // bits.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0) mode = old.st_mode & 07777;
    // Unlike a mode given to open, fchmod is not narrowed by the umask. Doing it before the rename
    // means the new file never appears under its final name with the wrong permissions.
    if (::fchmod(fd, mode) != 0) return fail("cannot set permissions of " + temp + ": " + ErrnoText(errno));

    std::size_t written = 0;
    // Each pass writes what is left, so short writes are simply continued. With no bytes the loop
    // and its Write hook are skipped, and the target becomes an empty file.
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (faults.failWriteAfterBytes >= 0) {
            // With a limit of 10 and 25 bytes to write, the first pass is cut to 10 and the second
            // finds 0 allowed and fails. With exactly 10 bytes to write the loop ends first and
            // nothing fails.
            const long allowed = faults.failWriteAfterBytes - static_cast<long>(written);
            if (allowed <= 0) return fail("cannot write " + temp + ": " + ErrnoText(ENOSPC) + " (simulated)");
            chunk = std::min(chunk, static_cast<std::size_t>(allowed));
        }
        const StepFault injected = AtStep(faults, FileStep::Write, path, temp);
        if (injected.error != 0)
            return fail("cannot write " + temp + ": " + ErrnoText(injected.error) + " (simulated)");
        if (injected.maxBytes >= 0) chunk = std::min(chunk, static_cast<std::size_t>(injected.maxBytes));
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + temp + ": " + ErrnoText(errno));
        }
        written += static_cast<std::size_t>(n);
    }
    if (const StepFault injected = AtStep(faults, FileStep::Flush, path, temp); injected.error != 0)
        return fail("cannot flush " + temp + " to the device: " + ErrnoText(injected.error) + " (simulated)");
    if (faults.failFsync)
        return fail("cannot flush " + temp + " to the device: " + ErrnoText(EIO) + " (simulated)");
    // The content must reach the device before the rename; otherwise a power cut could leave the
    // new name pointing at incomplete data.
    if (CountedFsync(fd) != 0) return fail("cannot flush " + temp + " to the device: " + ErrnoText(errno));
    const int closed = ::close(fd);
    // Cleared even when close failed, so that fail does not close the same number again; another
    // thread may have been given it meanwhile.
    fd = -1;
    if (closed != 0) return fail("cannot close " + temp + ": " + ErrnoText(errno));
    if (const StepFault injected = AtStep(faults, FileStep::Rename, path, temp); injected.error != 0)
        return fail("cannot rename " + temp + " to " + path + ": " + ErrnoText(injected.error) + " (simulated)");
    if (faults.failRename)
        return fail("cannot rename " + temp + " to " + path + ": " + ErrnoText(EACCES) + " (simulated)");
    // rename swaps the entry in one step, so whoever opens the path gets the whole old file or the
    // whole new one.
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail("cannot rename " + temp + " to " + path + ": " + ErrnoText(errno));

    // The temporary name is gone and the new content is in place from here on, so problems are
    // logged and no longer go through fail.
    const std::string folder = ParentFolder(path);
    if (const StepFault injected = AtStep(faults, FileStep::FlushFolder, path, temp); injected.error != 0)
        Log::Warning("files", "cannot flush folder " + folder + " after replacing " + path + ": " +
                                  ErrnoText(injected.error) + " (simulated)");
    else if (!SyncFolder(folder))
        Log::Warning("files",
                     "cannot flush folder " + folder + " after replacing " + path + ": " + ErrnoText(errno));
    SetError(error, "");
    return true;
}

std::uint64_t FsyncCallsOnThisThread() { return fsyncCalls; }

bool EnsureFolder(const std::string& path, std::string* error) {
    if (path.empty()) {
        SetError(error, "cannot create a folder with an empty name");
        return false;
    }
    // Grows the path one component at a time: "a/b//c" tries "a", "a/b" and "a/b/c", skipping the
    // empty part between the doubled slashes. Parents come first because mkdir makes just the last
    // component.
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        prefix = path.substr(0, end);
        start = end + 1;
        if (end == 0 || path[end - 1] == '/') continue;  // leading or doubled slash
        bool exists = false;
        if (IsFolder(prefix, &exists)) continue;
        if (!exists && ::mkdir(prefix.c_str(), 0755) == 0) {
            // The new folder is only there for good once its parent's entry is on the device.
            if (!SyncFolder(ParentFolder(prefix)))
                Log::Warning("files", "cannot flush folder " + ParentFolder(prefix) + " after creating " + prefix +
                                          ": " + ErrnoText(errno));
            continue;
        }
        // If something other than a folder has this name, mkdir was not called and errno says
        // nothing about it, so the code is set by hand.
        const int code = exists ? ENOTDIR : errno;
        if (code == EEXIST && IsFolder(prefix, &exists)) continue;  // made by someone else meanwhile
        SetError(error, "cannot create folder " + prefix + ": " + ErrnoText(code));
        return false;
    }
    SetError(error, "");
    return true;
}

namespace {

// A rename that refuses to replace an existing file; fails with ENOSYS where the platform has no
// such call (the web build's file system), and the caller looks first instead.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    // The check for an existing target and the rename are a single step in the kernel, so no file
    // can appear in between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

}  // namespace

bool MoveAside(const std::string& path, const std::string& suffix, std::string* newPath, std::string* error) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The first try uses the plain suffix, later ones add "-1" up to "-999"; a taken name
        // moves on to the next, and any other error ends the search.
        const std::string candidate = path + suffix + (attempt ? "-" + std::to_string(attempt) : "");
        if (RenameNoReplace(path, candidate) == 0) {
            if (newPath) *newPath = candidate;
            SetError(error, "");
            if (!SyncFolder(ParentFolder(path)))
                Log::Warning("files", "cannot flush folder " + ParentFolder(path) + " after moving " + path +
                                          " aside: " + ErrnoText(errno));
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // The file system cannot refuse to replace: look first (main thread only, so no race here).
            struct stat info {};
            // lstat does not follow links, so even a symbolic link that points nowhere counts as a
            // taken name.
            if (::lstat(candidate.c_str(), &info) == 0) continue;
            if (::rename(path.c_str(), candidate.c_str()) == 0) {
                SyncFolder(ParentFolder(path));
                if (newPath) *newPath = candidate;
                SetError(error, "");
                return true;
            }
        }
        SetError(error, "cannot move " + path + " aside to " + candidate + ": " + ErrnoText(errno));
        return false;
    }
    SetError(error, "cannot move " + path + " aside: too many files named " + path + suffix + "-N");
    return false;
}

std::string DamagedSuffix(const LocalDateTime& now) {
    char text[64];
    // Zero padding gives every part a fixed width (month 3 becomes 03), so names sort by time. Two
    // files damaged within the same second get the same suffix, and MoveAside then numbers them
    // apart.
    std::snprintf(text, sizeof text, ".damaged-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

}  // namespace engine

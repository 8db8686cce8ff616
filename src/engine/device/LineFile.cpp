/*
 * Keeps append-only text files made of whole lines. Opening a file drops whatever follows its last
 * newline, and an append that fails partway cuts the file back to its starting length.
 * OpenLineFile returns the descriptor that AppendWholeLine then writes to, and the caller owns it.
 * Both take an optional error string, which they clear on success.
 */
#include "engine/device/LineFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Length of the file up to and with its last newline (0 when it has none).
bool WholeLinesLength(int fd, off_t size, off_t* length) {
    std::vector<char> buffer(4096);
    // Reads backward in 4096-byte blocks, so a short torn line costs one read however long the
    // file is. For 10000 bytes the blocks start at 5904, 1808 and 0.
    off_t end = size;
    while (end > 0) {
        const off_t start = end > static_cast<off_t>(buffer.size()) ? end - static_cast<off_t>(buffer.size()) : 0;
        const auto want = static_cast<std::size_t>(end - start);
        const ssize_t n = ::pread(fd, buffer.data(), want, start);
        if (n < 0 && errno == EINTR) continue;
        if (n != static_cast<ssize_t>(want)) return false;
        for (std::size_t i = want; i > 0; --i) {
            // i is one past the newline, so the length keeps it: a newline at index 5 of the block
            // at 5904 gives 5910.
            if (buffer[i - 1] == '\n') {
                *length = start + static_cast<off_t>(i);
                return true;
            }
        }
        end = start;
    }
    *length = 0;
    return true;
}

}  // namespace

int OpenLineFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + std::strerror(errno));
        return -1;
    }
    struct stat info {};
    char last = '\n';
    // An empty file, or one whose size or last byte cannot be read, skips the repair and is opened
    // as it is.
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 &&
        last != '\n') {
        off_t whole = 0;
        if (!WholeLinesLength(fd, info.st_size, &whole) || ::ftruncate(fd, whole) != 0) {
            // Cannot cut it off: end the torn line instead, so the next one stands on its own.
            if (::write(fd, "\n", 1) != 1) {
                SetError(error, "cannot repair the torn last line of " + path + ": " + std::strerror(errno));
                ::close(fd);
                return -1;
            }
        }
    }
    SetError(error, "");
    return fd;
}

bool AppendWholeLine(int fd, std::string_view line, std::string* error) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        SetError(error, std::string("cannot append: ") + std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The code is saved before ftruncate can change errno. A write that returns 0 sets no
            // errno, so a full disk is reported for it.
            const int code = n < 0 ? errno : ENOSPC;
            if (written > 0 && ::ftruncate(fd, info.st_size) != 0) {
                // The part written stays; the next open cuts it off.
            }
            SetError(error, std::string("cannot append: ") + std::strerror(code));
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    SetError(error, "");
    return true;
}

}  // namespace engine

/*
 * Hands a web link to the desktop's opener, or to the browser in a web build. A link first has to
 * pass a check of length, scheme and characters; headless mode then ends with a log line, and
 * otherwise the platform's branch starts the opening. On the desktop the child's pid joins a
 * process-wide list that the next open sweeps for finished children.
 */
#include "engine/device/LinkOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/device/Log.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPage.hpp"
#endif

extern char** environ;

namespace engine {
namespace {

constexpr const char* MODULE = "links";
constexpr std::size_t MAX_URL_LENGTH = 8192;

#ifndef __EMSCRIPTEN__  // a page opens links through the browser and starts no programs
// Started openers not yet reaped; each Open collects those that have finished, so none lingers as
// a zombie for longer than until the next link.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> running;
    return running;
}

void ReapFinished() {
    std::erase_if(Running(), [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means the child still runs, so its pid stays. A reaped child gives its
        // pid and an error gives -1; both leave the list.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}
#endif

// The URL as it may appear in a log line: control bytes as \xNN, cut at 200 characters.
std::string Printable(const std::string& url) {
    std::string text;
    for (const char c : url.substr(0, 200)) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be escaped as
        // control bytes without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return url.size() > 200 ? text + "..." : text;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    return text.size() >= n && ::strncasecmp(text.c_str(), prefix, n) == 0;
}

}  // namespace

bool LinkOpener::IsAcceptable(const std::string& url) {
    if (url.size() > MAX_URL_LENGTH) return false;
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsAcceptable(url)) {
        // A refused URL may hold line breaks, so it is escaped here. Accepted ones have no control
        // bytes and are logged as they are.
        Log::Warning(MODULE, "refused to open \"" + Printable(url) + "\": not a plain http(s) link");
        return false;
    }
    if (headless_) {
        Log::Info(MODULE, "would open " + url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    if (!web_page::OpenLink(url)) {
        Log::Warning(MODULE, "the browser did not open a tab for " + url);
        return false;
    }
    Log::Info(MODULE, "opening " + url);
    return true;
#else
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    // The spawn call takes mutable char pointers and a null at the end, hence the local string
    // copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (result != 0) {
        Log::Warning(MODULE, "cannot start xdg-open for " + url + ": " + std::strerror(result));
        return false;
    }
    Running().push_back(pid);
    Log::Info(MODULE, "opening " + url);
    return true;
#endif
}

}  // namespace engine

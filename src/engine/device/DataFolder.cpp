#include "engine/device/DataFolder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace engine {
namespace {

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
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/tmp/huck-" + std::to_string(getuid());
}

}  // namespace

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

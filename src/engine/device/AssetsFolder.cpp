/*
 * Locates the content folder by building a list of candidate places and testing each for the
 * marker file. ForThisProgram gathers the inputs from the process and the build settings, Places
 * turns them into an ordered list, and Find returns the first that passes or explains why each
 * failed. Places and Find take their inputs from the Search value, apart from the file system and
 * current directory.
 */
#include "engine/device/AssetsFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // If the path cannot be made absolute, it is kept as given and just tidied as text, without
    // following links.
    return (ec ? path : absolute).lexically_normal();
}

// True when `path` lies inside `folder` (both resolved through their symbolic links).
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path f = fs::weakly_canonical(folder, ec);
    // An empty folder has no elements to differ, so without this check it would seem to contain
    // any path.
    if (ec || f.empty()) return false;
    // Compares whole path elements, so /build2/app is not inside /build as a plain text prefix
    // test would say.
    auto [folderEnd, pathAt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    // A trailing separator in the folder shows up as one empty last element.
    return folderEnd == f.end() || (std::next(folderEnd) == f.end() && folderEnd->empty());
}

// Why a place does not hold the content; empty when it does.
std::string Shortcoming(const fs::path& folder, const fs::path& marker) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    // The error code overload reports a failed lookup as false instead of throwing, so the search
    // can go on.
    if (!fs::is_regular_file(folder / marker, ec)) return "has no " + marker.generic_string();
    return {};
}

}  // namespace

AssetsFolder::Search AssetsFolder::ForThisProgram(const fs::path& marker, std::string option,
                                                  const char* argv0) {
    Search search;
    search.marker = marker;
    search.option = std::move(option);
    if (const char* value = std::getenv(ENVIRONMENT_VARIABLE)) search.environment = value;
    std::error_code ec;
    search.executable = fs::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, argv0 is taken relative to the current directory; an empty
    // path means unknown.
    if (ec) search.executable = argv0 && *argv0 ? Absolute(argv0) : fs::path();
#ifdef HUCK_BUILD_TREE
    // Left undefined, these two macros keep their paths empty, which turns off the source tree
    // place.
    search.buildTree = HUCK_BUILD_TREE;
#endif
#ifdef HUCK_SOURCE_ASSETS
    search.developmentFolder = HUCK_SOURCE_ASSETS;
#endif
    return search;
}

std::vector<AssetsFolder::Place> AssetsFolder::Places(const Search& search) {
    if (!search.option.empty()) return {{Absolute(search.option), "--assets-dir"}};
    // A variable that is set but empty counts as not given, so the search goes on to the default
    // places.
    if (!search.environment.empty()) return {{Absolute(search.environment), ENVIRONMENT_VARIABLE}};
    std::vector<Place> places;
    if (!search.executable.empty()) {
        // Dropping the file name and then bin takes /opt/x/bin/app to /opt/x/share/huck.
        const fs::path bin = Absolute(search.executable).parent_path();
        places.push_back(
            {(bin.parent_path() / "share" / "huck").lexically_normal(), "beside the executable"});
    }
    if (!search.developmentFolder.empty() && !search.executable.empty() &&
        IsInside(search.executable, search.buildTree))
        places.push_back({Absolute(search.developmentFolder), "the source tree of this build"});
    return places;
}

std::optional<fs::path> AssetsFolder::Find(const Search& search, std::string* error) {
    std::string lookedIn;
    for (const Place& place : Places(search)) {
        const std::string shortcoming = Shortcoming(place.folder, search.marker);
        if (shortcoming.empty()) return place.folder;
        // Reasons are gathered as the search goes, but reach the caller just when no place passes;
        // on success error is left untouched.
        lookedIn += "\n  " + place.folder.string() + " (" + place.source + "): " + shortcoming;
    }
    if (error) {
        *error =
            "no game content found (a folder holding " + search.marker.generic_string() + "); looked in:";
        *error += lookedIn.empty() ? std::string("\n  nowhere: the executable's place is unknown") : lookedIn;
        *error += std::string("\nname the folder with --assets-dir DIR or ") + ENVIRONMENT_VARIABLE;
    }
    return std::nullopt;
}

}  // namespace engine

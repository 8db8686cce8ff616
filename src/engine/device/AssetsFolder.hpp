#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds the read-only folder the program's content is installed in. A folder holds the content
// when it has the marker file (a path relative to the folder) in it.
//
// The places, in order: a folder named on the command line, else the HUCK_ASSETS_DIR environment
// variable (either one, when given, is the only place looked in: it was asked for); else
// share/huck beside the executable's bin/ folder (the installed layout), then, for a program that
// still sits in the build tree it was built in, the source tree's folder. Values are used as paths
// only, never expanded or run.
class AssetsFolder {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "HUCK_ASSETS_DIR";

    // Everything the search depends on, so it can be run on any set of places.
    struct Search {
        std::filesystem::path marker;             // e.g. levels/levels.json
        std::string option;                       // from the command line; empty: not given
        std::string environment;                  // the variable's value; empty: not set
        std::filesystem::path executable;         // the running program; empty: unknown
        std::filesystem::path buildTree;          // where the program was built; empty: none
        std::filesystem::path developmentFolder;  // the source tree's content, for programs in buildTree
    };

    // One place looked in: the folder and what named it ("--assets-dir", "beside the executable").
    struct Place {
        std::filesystem::path folder;
        std::string source;
    };

    // The search for this process: the environment variable, the executable (from /proc/self/exe,
    // else argv0), and the build tree and source folder this program was built from.
    static Search ForThisProgram(const std::filesystem::path& marker, std::string option, const char* argv0);

    // The places `search` looks in, in order.
    static std::vector<Place> Places(const Search& search);

    // The first place that holds the content, as an absolute path. Nothing when none does; then
    // `error` (when given) says what was looked for and names every place looked in, one a line.
    static std::optional<std::filesystem::path> Find(const Search& search, std::string* error = nullptr);
};

}  // namespace engine

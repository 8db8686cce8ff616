#pragma once
#include <optional>
#include <string>

namespace engine {

// The app's persistent data folder. Only names it: folders are created by whoever writes there.
class DataFolder {
public:
    // $XDG_DATA_HOME/huck (when absolute), else $HOME/.local/share/huck. Never ends with a slash.
    static std::string DefaultPath();
    // The folder a services context keeps its files in: `chosen` (without trailing slashes) unless it
    // is empty, else DefaultPath().
    static std::string Resolve(std::string chosen);

    // Creates the folder (with its parents) if needed and proves it can hold a file by writing,
    // flushing and removing a small one. nullopt when it can, else why not ("Read-only file system",
    // "No space left on device", "Not a directory"...).
    static std::optional<std::string> CheckUsable(const std::string& folder);

    // Removes the temporary files of replacements that never finished (a killed process, a power
    // cut): "<name>.json.tmp-XXXXXX" in `folder`. Nothing else is touched. Returns how many went.
    static int SweepStaleTemps(const std::string& folder);
};

}  // namespace engine

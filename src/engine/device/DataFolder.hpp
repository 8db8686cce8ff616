#pragma once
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
};

}  // namespace engine

#pragma once
#include <string>

namespace engine {

// The app's persistent data folder. Only names it: folders are created by whoever writes there.
class DataFolder {
public:
    // The override if set, else $XDG_DATA_HOME/huck (when absolute), else $HOME/.local/share/huck.
    // Never ends with a slash.
    static std::string Path();
    // An empty path clears the override.
    static void SetOverride(std::string path);
    static void ClearOverride();
};

}  // namespace engine

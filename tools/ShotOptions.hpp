#pragma once
// What the screenshot tools share: their command line and the scratch folder the game saves to.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/device/AssetsFolder.hpp"
#include "engine/services/Services.hpp"
#include "game/scene/GameScene.hpp"

namespace huck_tools {

struct ShotOptions {
    std::string out;  // the folder the pictures go to
    int width = 1080, height = 1920;
    std::string assets;  // the game's content folder, found as the game finds it
};

// Reads [--out DIR] [--width W] [--height H] [--assets-dir DIR]. An unknown option, one without its
// value or a size that is not a positive pixel count prints what is wrong and gives nothing (the tool
// then exits with 2); so does a content folder that cannot be found (with every place looked in).
inline std::optional<ShotOptions> ParseShotOptions(int argc, char** argv, const std::string& defaultOut) {
    ShotOptions options;
    options.out = defaultOut;
    std::string assetsOption;
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key != "--out" && key != "--width" && key != "--height" && key != "--assets-dir") {
            std::cerr << "unknown option " << key << "\n";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::cerr << "option " << key << " takes a value\n";
            return std::nullopt;
        }
        const std::string value = argv[i + 1];
        if (key == "--out")
            options.out = value;
        else if (key == "--assets-dir")
            assetsOption = value;
        else if (key == "--width")
            options.width = std::atoi(value.c_str());
        else
            options.height = std::atoi(value.c_str());
    }
    if (options.width <= 0 || options.height <= 0) {
        std::cerr << "--width and --height take positive pixel counts\n";
        return std::nullopt;
    }
    std::string error;
    const auto assets = engine::AssetsFolder::Find(
        engine::AssetsFolder::ForThisProgram(huck::ASSETS_MARKER, assetsOption, argv[0]), &error);
    if (!assets) {
        std::cerr << error << "\n";
        return std::nullopt;
    }
    options.assets = assets->string();
    return options;
}

// An empty data folder for the game's saved progress, with the tool's services context over it
// (one for the whole run, as a program has); removed after.
class ScratchDataFolder {
public:
    explicit ScratchDataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path)) {
        Reset();
        engine::Services::Settings settings;
        settings.dataFolder = path_.string();
        services_.emplace(std::move(settings));
    }
    ~ScratchDataFolder() {
        services_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // Empties the folder: a fresh progress for the next scene.
    void Reset() const {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

    const std::filesystem::path& path() const { return path_; }
    engine::Services& services() const { return *services_; }

private:
    std::filesystem::path path_;
    mutable std::optional<engine::Services> services_;
};

}  // namespace huck_tools

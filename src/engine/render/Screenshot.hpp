#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Renders the scene as it stands (3D and UI) offscreen at width x height and writes a PNG. Needs no
// display (EGL surfaceless). False, with a log line, when no offscreen context can be had or the file
// cannot be written. The scene's screen size is restored afterwards.
bool WriteScreenshot(Scene& scene, const std::string& path, int width, int height);

// Writes RGBA8 pixels given bottom row first (as GL reads them) to a PNG, top row first.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgbaBottomUp);

}  // namespace engine

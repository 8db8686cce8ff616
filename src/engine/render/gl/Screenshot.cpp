/*
 * Saves pixels as a PNG file, either from a caller's buffer or from a scene drawn once by a
 * temporary offscreen renderer. Failures are logged and returned as false.
 */
#include "engine/render/Screenshot.hpp"

#include <stb_image_write.h>

#include "engine/device/Log.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgbaBottomUp) {
    // The casts come before the product, so large sizes don't overflow int. A 2 by 2 picture needs
    // 16 bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 ||
        rgbaBottomUp.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("render", "png " + path + ": no picture to write");
        return false;
    }
    // The flip is a global stb setting, so it is cleared right after the write, whether or not
    // that succeeded.
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(path.c_str(), width, height, 4, rgbaBottomUp.data(), width * 4);
    stbi_flip_vertically_on_write(0);
    if (!ok) Log::Error("render", "png " + path + ": cannot write the file");
    return ok != 0;
}

bool WriteScreenshot(Scene& scene, const std::string& path, int width, int height) {
    std::string error;
    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(width, height, 4, &error);
    if (!offscreen) {
        Log::Error("render", "screenshot: " + error);
        return false;
    }
    offscreen->Render(scene);
    return WritePng(path, width, height, offscreen->ReadPixels());
}

}  // namespace engine

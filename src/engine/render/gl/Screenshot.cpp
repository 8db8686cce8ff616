#include "engine/render/Screenshot.hpp"

#include <stb_image_write.h>

#include <cstdio>

#include "engine/render/gl/OffscreenRenderer.hpp"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgbaBottomUp) {
    if (width <= 0 || height <= 0 ||
        rgbaBottomUp.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        std::fprintf(stderr, "[render] png %s: no picture to write\n", path.c_str());
        return false;
    }
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(path.c_str(), width, height, 4, rgbaBottomUp.data(), width * 4);
    stbi_flip_vertically_on_write(0);
    if (!ok) std::fprintf(stderr, "[render] png %s: cannot write the file\n", path.c_str());
    return ok != 0;
}

bool WriteScreenshot(Scene& scene, const std::string& path, int width, int height) {
    std::string error;
    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(width, height, 4, &error);
    if (!offscreen) {
        std::fprintf(stderr, "[render] screenshot: %s\n", error.c_str());
        return false;
    }
    offscreen->Render(scene);
    return WritePng(path, width, height, offscreen->ReadPixels());
}

}  // namespace engine

/*
 * Builds RGBA8 pictures in memory and gives each texture its id. A picture starts opaque white, is
 * written pixel by pixel, and Apply then raises the version that makes the renderer upload it
 * again; Dashes and Stripes follow that order. Targets come from a separate private constructor
 * that leaves the pixel buffer empty, so GetPixel and SetPixel assert against them.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Counting starts at 1 because the mesh ordering in GlRenderer uses 0 for a draw without a
// texture.
std::atomic<std::uint64_t> nextTextureId{1};

// Clamps before rounding, so 0.5 becomes 127.5 and then 128, and 1.7 becomes 255 instead of
// wrapping.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(nextTextureId++),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255) {}

Texture::Texture(int width, int height, int samples, TargetTag)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(nextTextureId++), target_(true),
      samples_(std::max(0, samples)) {
    filter = true;
    repeat = false;
}

std::shared_ptr<Texture> Texture::Target(int width, int height, int samples) {
    return std::shared_ptr<Texture>(new Texture(width, height, samples, TargetTag{}));
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    assert(!target_ && "Texture::GetPixel of a target: its pixels are on the GPU");
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "Texture::GetPixel out of range");
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    assert(!target_ && "Texture::SetPixel of a target: its pixels are on the GPU");
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "Texture::SetPixel out of range");
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    for (int c = 0; c < 4; ++c) pixels_[i + static_cast<std::size_t>(c)] = ToByte(color[c]);
}

// A buffer of the wrong length asserts; with asserts off, pixels and version stay as they were.
void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    assert(rgba.size() == pixels_.size() && "Texture::SetPixels of another size");
    if (rgba.size() != pixels_.size()) return;
    pixels_ = std::move(rgba);
    Apply();
}

// Needs no Apply: the renderer uploads a texture it has no handle for, whatever its version.
std::shared_ptr<Texture> Texture::Solid(const glm::vec4& color) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, color);
    return t;
}

std::shared_ptr<Texture> Texture::Dashes(float dashFraction) {
    // 64 x 32: the dash is a capsule centred in the tile, its ends rounded, edges softened over a pixel.
    constexpr int W = 64;
    constexpr int H = 32;
    auto t = std::make_shared<Texture>(W, H);
    t->filter = true;
    // The default 0.55 gives a half length of 17.6 pixels; less the radius of 12.16, the straight
    // core reaches 5.44 pixels either side of the centre. Fractions below 0.38 leave no core and
    // all draw the same circle.
    const float halfLen = std::clamp(dashFraction, 0.05f, 1.0f) * W * 0.5f;
    const float radius = H * 0.38f;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const float px = static_cast<float>(x) + 0.5f - W * 0.5f;
            const float py = static_cast<float>(y) + 0.5f - H * 0.5f;
            const float qx = std::max(std::abs(px) - std::max(0.0f, halfLen - radius), 0.0f);
            const float d = std::sqrt(qx * qx + py * py) - radius;
            // d is the signed distance to the capsule's edge, negative inside: -0.5 gives full
            // alpha, 0 half, 0.5 none.
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            t->SetPixel(x, y, {1.0f, 1.0f, 1.0f, a});
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture> Texture::Stripes(int stripeCount, const glm::vec4& stripe, const glm::vec4& ground) {
    // Power-of-two sides, with linear filtering, let the renderer build mipmaps.
    constexpr int W = 128;
    constexpr int H = 8;
    auto t = std::make_shared<Texture>(W, H);
    const int n = std::max(1, stripeCount);
    for (int x = 0; x < W; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / W * static_cast<float>(n);
        const float f = u - std::floor(u);
        // Each stripe fills the middle half of its period, with the distance to its edge scaled to
        // pixels. For 4 stripes a period is 32 pixels: x = 7 gives 0 (ground), x = 8 gives 1
        // (stripe).
        const float edge =
            std::clamp((0.25f - std::abs(f - 0.5f)) * W / static_cast<float>(n) + 0.5f, 0.0f, 1.0f);
        const glm::vec4 c = glm::mix(ground, stripe, edge);
        for (int y = 0; y < H; ++y) t->SetPixel(x, y, c);
    }
    t->Apply();
    return t;
}

}  // namespace engine

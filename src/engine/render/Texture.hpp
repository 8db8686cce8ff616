#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// An RGBA8 picture on the CPU, rows from the bottom up (the GL convention). The backend uploads it on
// first use and again when `Version()` moves. Pictures the game needs are generated in code.
//
// A target (`Target`) is a picture the drawing backend draws a scene into (RenderSystem::DrawSceneInto):
// it has no pixels on the CPU, its colours stay on the GPU premultiplied by coverage, and until the
// backend that shows it has drawn it, it shows as nothing.
class Texture {
public:
    Texture(int width, int height);

    // A target of `width` x `height` pixels drawn with `samples` samples per pixel (resolved when drawn).
    static std::shared_ptr<Texture> Target(int width, int height, int samples = 4);
    bool isTarget() const { return target_; }
    int samples() const { return samples_; }

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t Id() const { return id_; }
    std::uint32_t Version() const { return version_; }

    bool repeat = true;  // wrap (true) or clamp to the edge
    bool filter = true;  // linear (true) or nearest sampling

    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Replaces every pixel at once (RGBA8, bottom row first, width x height x 4 bytes) and applies.
    void SetPixels(std::vector<std::uint8_t> rgba);
    // Call after SetPixel calls so the backend uploads the new pixels.
    void Apply() { ++version_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // One colour everywhere.
    static std::shared_ptr<Texture> Solid(const glm::vec4& color);
    // A horizontal dash pattern for dashed lines: one rounded white dash per tile, `dashFraction` of
    // the tile long, on transparent ground. Tile it along a line and scroll its offset to animate.
    static std::shared_ptr<Texture> Dashes(float dashFraction = 0.55f);
    // White rounded stripes across the tile for disc and ribbon decoration.
    static std::shared_ptr<Texture> Stripes(int stripeCount, const glm::vec4& stripe,
                                            const glm::vec4& ground);

private:
    struct TargetTag {};
    Texture(int width, int height, int samples, TargetTag);

    int width_;
    int height_;
    std::uint64_t id_;
    std::uint32_t version_ = 0;
    bool target_ = false;
    int samples_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine

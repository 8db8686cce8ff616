#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlContext;
class GlRenderer;
class Scene;

// An offscreen GL context with its renderer: renders a scene's current state into pixels without a
// display. Used by screenshots, render tests and benchmarks.
class OffscreenRenderer {
public:
    // Null when no offscreen context can be had; `error` says why.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, int samples = 4,
                                                     std::string* error = nullptr);
    ~OffscreenRenderer();

    bool Resize(int width, int height);
    int width() const;
    int height() const;
    // Draws one frame of the scene (its RenderSystem with this as the device for the call); the scene's
    // previous device and screen size are restored afterwards.
    void Render(Scene& scene);
    // Reads the last frame as RGBA8, bottom row first.
    std::vector<std::uint8_t> ReadPixels();
    GlRenderer& renderer() { return *renderer_; }
    GlContext& context() { return *context_; }

private:
    OffscreenRenderer() = default;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace engine

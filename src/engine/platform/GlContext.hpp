#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/GlSurface.hpp"

namespace engine {

// An offscreen OpenGL ES 3 context without any display (EGL surfaceless; Mesa's llvmpipe on machines
// without a GPU) drawing into its own framebuffer: colour RGBA8 with depth and stencil, optionally
// multisampled and resolved on read-back. Headless rendering, screenshots, render tests and benchmarks
// use it (the shop's item pictures draw into texture targets of whichever renderer draws the frame).
// In a browser it is a framebuffer of its own inside the page's WebGL 2 context
// (platform/web/WebGlContext.cpp): `context_` then holds the page's context handle.
class GlContext final : public GlSurface {
public:
    // Null when no EGL display or ES 3 context can be had (in a browser: before the page's canvas has
    // its context); `error` says why.
    static std::unique_ptr<GlContext> Create(int width, int height, int samples = 4,
                                             std::string* error = nullptr);
    ~GlContext() override;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    glm::ivec2 DrawableSize() const override { return {width_, height_}; }
    void BindForDrawing() override;
    void BeginFrame() override { resolved_ = false; }
    bool IsDesktopGl() const override { return false; }
    // Waits for the frame to be drawn: nothing else would (no swap), and each frame costs what it draws.
    void FrameDrawn() override;
    bool ResolveForOverlay() override;

    // Reallocates the framebuffer; returns false if the size is not usable.
    bool Resize(int width, int height);
    // Waits for drawing to finish and reads the picture as RGBA8, rows from the bottom up. The
    // renderer keeps the target's alpha at 1, so the picture is opaque.
    std::vector<std::uint8_t> ReadPixels();
    int samples() const { return samples_; }
    // Driver name, e.g. "OpenGL ES 3.2 Mesa 22.3.6".
    std::string Version() const;

private:
    GlContext() = default;
    bool MakeFramebuffer();
    void FreeFramebuffer();
    // Copies the multisampled buffer into the single-sampled one.
    void Resolve();
    // Binds the framebuffer that stays bound between draws (this platform's choice).
    void BindResting();

    [[maybe_unused]] void* display_ = nullptr;  // the EGL display (none in a browser)
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    unsigned drawFbo_ = 0;     // multisampled target (or the single-sampled one)
    unsigned resolveFbo_ = 0;  // single-sampled copy read back when multisampling
    unsigned colorRb_ = 0;
    unsigned depthRb_ = 0;
    unsigned resolveRb_ = 0;
    bool resolved_ = false;  // this frame's samples are already in the single-sampled copy
};

}  // namespace engine

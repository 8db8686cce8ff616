#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.hpp"
#include "engine/render/RenderStats.hpp"

namespace engine {

class GlSurface;

// The OpenGL ES 3 backend: draws a RenderFrame into a GL surface (a window or an offscreen
// framebuffer). Needs the surface's context current while it is built, used and destroyed. Caches the
// GPU copies of meshes and textures by their ids and drops them when their owners are gone.
// Meshes that share a mesh, a texture and a look are drawn as the instances of one draw call; the
// frame's shared values (view, light, fog) go up once per frame in a uniform buffer.
class GlRenderer final : public RenderDevice {
public:
    explicit GlRenderer(GlSurface& surface);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders failed to build on this driver (the log says why); Render then only clears.
    bool ok() const;
    const std::string& error() const;

    glm::ivec2 TargetSize() const override;
    void Render(const RenderFrame& frame) override;
    // A target is a colour texture of its own, drawn through a multisampled colour and depth buffer
    // resolved into it (or straight into it with depth when not multisampled), without mipmaps; the
    // surface's own framebuffer is bound again afterwards.
    bool RenderInto(const RenderFrame& frame, const std::shared_ptr<const Texture>& target) override;
    bool Holds(const Texture& target) const override;
    std::vector<std::uint8_t> ReadTarget(const Texture& target) override;
    // Draw calls and triangles of the last RenderInto (Render's own figures leave them out).
    const RenderStats& LastTargetStats() const;
    // Draw calls and triangles of the last Render.
    const RenderStats& LastFrameStats() const;
    // Off: every mesh is a draw call of its own, in the same order and with the same look (tests and
    // measurements). On by default.
    void SetInstancing(bool on);
    bool instancing() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

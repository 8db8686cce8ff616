#pragma once
#include <glm/glm.hpp>

namespace engine {

// Something a GL renderer can draw into: an SDL window or an offscreen framebuffer.
class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual glm::ivec2 DrawableSize() const = 0;
    // Makes the surface's context current and binds the framebuffer the next drawing goes to.
    virtual void BindForDrawing() = 0;
    // A new frame is about to be drawn from its clear (before BindForDrawing).
    virtual void BeginFrame() {}
    // Desktop GL 3.3 core rather than OpenGL ES 3: shaders then need the desktop version line.
    virtual bool IsDesktopGl() const = 0;
    // Called after the renderer has drawn a frame into the surface. A window shows it with its swap,
    // which also keeps the driver no more than a frame or so behind; a surface without a swap waits
    // here instead, or a software driver queues frame after frame and pays for them all in one.
    virtual void FrameDrawn() {}
    // Called between the scene and the screen's overlay: a multisampled surface resolves what has been
    // drawn into its single-sampled buffer and binds that, so the overlay (antialiased by its own
    // shading) is blended once a pixel instead of once a sample. False when there is nothing to
    // resolve; the overlay then goes on in the same framebuffer.
    virtual bool ResolveForOverlay() { return false; }
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

namespace engine {

// Something a GL renderer can draw into: an SDL window or an offscreen framebuffer.
class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual glm::ivec2 DrawableSize() const = 0;
    // Makes the surface's context current and binds its framebuffer for drawing.
    virtual void BindForDrawing() = 0;
    // Desktop GL 3.3 core rather than OpenGL ES 3: shaders then need the desktop version line.
    virtual bool IsDesktopGl() const = 0;
    // Called after the renderer has drawn a frame into the surface. A window shows it with its swap,
    // which also keeps the driver no more than a frame or so behind; a surface without a swap waits
    // here instead, or a software driver queues frame after frame and pays for them all in one.
    virtual void FrameDrawn() {}
};

}  // namespace engine

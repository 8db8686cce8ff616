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
};

}  // namespace engine

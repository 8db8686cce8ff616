// The offscreen framebuffer of a GlContext, the same in every GL ES 3 context it lives in: colour
// RGBA8 with depth and stencil, multisampled when asked and resolved on read-back. Each platform's
// file makes the context current first and says which framebuffer rests bound (BindResting).
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/device/Log.hpp"
#include "engine/platform/GlContext.hpp"

namespace engine {

void GlContext::FrameDrawn() { glFinish(); }

// Builds the framebuffer that drawing goes to and, when samples_ is above zero, a second
// single-sampled one to resolve into. The resting framebuffer is bound again on success and
// failure alike. After a false return the created names stay in the members until FreeFramebuffer
// deletes them.
bool GlContext::MakeFramebuffer() {
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    // A sample count of 0 gives ordinary single-sampled storage, so one call serves both modes.
    // Colour and depth must use the same count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (samples_ > 0) {
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glGenRenderbuffers(1, &resolveRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
        // Colour only: Resolve copies nothing but the colour bit, so depth and stencil need no
        // counterpart here.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    BindResting();
    if (!complete) Log::Error("platform", "offscreen framebuffer incomplete");
    return complete;
}

// GL ignores the name 0 when deleting, so an unused resolve pair needs no test. Zeroing the
// members makes a second call delete nothing.
void GlContext::FreeFramebuffer() {
    const GLuint fbos[2] = {drawFbo_, resolveFbo_};
    const GLuint rbs[3] = {colorRb_, depthRb_, resolveRb_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo_ = resolveFbo_ = colorRb_ = depthRb_ = resolveRb_ = 0;
}

void GlContext::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Both rectangles must match, since ES 3 does not scale a multisampled source. The read and
    // draw bindings are left on different framebuffers, so each caller binds what it needs
    // afterwards.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool GlContext::ResolveForOverlay() {
    if (samples_ == 0) return false;
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    // Tells ReadPixels not to resolve again: a second blit would copy the scene over the overlay
    // already drawn into resolveFbo_.
    resolved_ = true;
    return true;
}

std::vector<std::uint8_t> GlContext::ReadPixels() {
    BindForDrawing();
    // Four bytes a pixel: 540 by 960 gives 2,073,600 bytes. The factors are widened before
    // multiplying so the product is not computed in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    GLuint source = drawFbo_;
    if (samples_ > 0) {
        if (!resolved_) Resolve();
        source = resolveFbo_;
    }
    // glReadPixels fails on a multisampled framebuffer, hence the resolved copy as source when
    // samples_ is above zero.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindResting();
    return pixels;
}

std::string GlContext::Version() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return v ? v : "";
}

}  // namespace engine

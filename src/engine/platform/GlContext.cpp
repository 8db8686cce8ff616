/*
 * Creates an OpenGL ES 3 context through EGL without any surface and manages the framebuffer it
 * draws into. Create gets the display, config and context in turn, makes the context current, then
 * leaves the framebuffer to Resize. Create and BindForDrawing let go of a window's context before
 * taking the thread for this one.
 */
#include "engine/platform/GlContext.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "engine/device/Log.hpp"

namespace engine {
namespace {

// Inclusive limit per side in pixels: Resize accepts 8192 and refuses 8193.
constexpr int MAX_SIDE = 8192;

// A window's context current on this thread keeps a context of another display from being made
// current (the driver allows one API's context per thread): let go of it first. The window takes its
// context back whenever it next draws (Window::BindForDrawing).
void ReleaseWindowContext() {
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(int width, int height, int samples, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GlContext> {
        if (error) *error = why;
        Log::Error("platform", "offscreen GL: " + why);
        return nullptr;
    };
    // An extension function has to be looked up at run time; if the lookup gives null, the display
    // stays EGL_NO_DISPLAY and Create fails below.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return fail("eglInitialize failed");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("OpenGL ES not available through EGL");
    // Without a surface type EGL looks for window-capable configs, which a surfaceless display
    // need not offer.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES3_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) {
        return fail("no EGL config for OpenGL ES 3");
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) return fail("cannot create an OpenGL ES 3.0 context");
    ReleaseWindowContext();
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // No GlContext owns the context yet, so it is destroyed by hand here; once the fields
        // below are set, the destructor does it, also when Resize fails.
        eglDestroyContext(display, context);
        return fail("cannot make the context current without a surface");
    }
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->display_ = display;
    ctx->context_ = context;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With a driver limit of 4, a request for 16 gives 4 and a negative one gives 0.
    ctx->samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (ctx->samples_ == 1) ctx->samples_ = 0;
    if (!ctx->Resize(width, height)) return fail("framebuffer size not usable");
    return ctx;
}

GlContext::~GlContext() {
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_));
    FreeFramebuffer();
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: Mesa shares it process-wide and other contexts may use it.
}

void GlContext::BindForDrawing() {
    ReleaseWindowContext();
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
    // Once the frame is resolved, further drawing goes on top of the single-sampled copy.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_ ? resolveFbo_ : drawFbo_);
}

bool GlContext::Resize(int width, int height) {
    // Refused before anything changes, so the previous framebuffer and size stay in use.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    // The drawFbo_ test keeps a stored size without a framebuffer from passing as done.
    if (width == width_ && height == height_ && drawFbo_) return true;
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
    FreeFramebuffer();
    // Left set, it would make BindForDrawing choose the new resolve target before anything was
    // copied into it.
    resolved_ = false;
    width_ = width;
    height_ = height;
    return MakeFramebuffer();
}

// The framebuffer in use between draws: this context's own (it has no other).
void GlContext::BindResting() { glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_); }

}  // namespace engine

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>

#include "engine/device/Log.hpp"
#include "engine/platform/GlContext.hpp"

// In a browser there is no context without a page: offscreen drawing takes a framebuffer of its own
// inside the page's WebGL 2 context (the canvas's). The page's renderer binds the canvas's buffer
// (framebuffer 0) and sets its viewport at the start of every frame, so drawing here between its
// frames leaves it undisturbed; every call below still hands framebuffer 0 back when it is done.
namespace engine {
namespace {

constexpr int MAX_SIDE = 4096;

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE HandleOf(void* context) {
    return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(context));
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(int width, int height, int samples, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GlContext> {
        if (error) *error = why;
        Log::Error("platform", "offscreen GL: " + why);
        return nullptr;
    };
    // The canvas makes its context current when it opens and it stays the only one.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE page = emscripten_webgl_get_current_context();
    if (page <= 0) return fail("offscreen drawing needs the page's WebGL context");
    if (emscripten_is_webgl_context_lost(page)) return fail("the page's WebGL context is lost");
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->context_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(page));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    ctx->samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (ctx->samples_ == 1) ctx->samples_ = 0;
    if (!ctx->Resize(width, height)) return fail("framebuffer size not usable");
    return ctx;
}

GlContext::~GlContext() {
    if (!context_) return;
    emscripten_webgl_make_context_current(HandleOf(context_));
    FreeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The context itself is the page's.
}

void GlContext::BindForDrawing() {
    emscripten_webgl_make_context_current(HandleOf(context_));
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_ ? resolveFbo_ : drawFbo_);
}

bool GlContext::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    if (width == width_ && height == height_ && drawFbo_) return true;
    emscripten_webgl_make_context_current(HandleOf(context_));
    FreeFramebuffer();
    resolved_ = false;
    width_ = width;
    height_ = height;
    return MakeFramebuffer();
}

// The framebuffer in use between draws: the page's own, which the canvas draws into.
void GlContext::BindResting() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace engine

/*
 * Draws a scene into an offscreen GL context by lending its render system this object's renderer
 * for one frame. Create builds the context first and the renderer on top of it, and teardown runs
 * in the opposite order. Size and pixel calls go straight to the context.
 */
#include "engine/render/gl/OffscreenRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/GlContext.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, int samples,
                                                             std::string* error) {
    std::unique_ptr<GlContext> context = GlContext::Create(width, height, samples, error);
    if (!context) return nullptr;
    std::unique_ptr<OffscreenRenderer> out(new OffscreenRenderer());
    out->renderer_ = std::make_unique<GlRenderer>(*context);
    if (!out->renderer_->ok()) {
        // On this path the context is still held by the local declared before `out`, so `out` and
        // its renderer are destroyed first.
        if (error) *error = out->renderer_->error();
        return nullptr;
    }
    out->context_ = std::move(context);
    return out;
}

OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();  // needs the context alive
    context_.reset();
}

bool OffscreenRenderer::Resize(int width, int height) { return context_->Resize(width, height); }
int OffscreenRenderer::width() const { return context_->DrawableSize().x; }
int OffscreenRenderer::height() const { return context_->DrawableSize().y; }

void OffscreenRenderer::Render(Scene& scene) {
    RenderSystem& rs = scene.GetSystem<RenderSystem>();
    RenderDevice* previous = rs.device();
    // Read before the device is swapped and put back last, so a size change made during the swap
    // or the frame doesn't outlast the call.
    const int w = scene.screenWidth(), h = scene.screenHeight();
    rs.SetDevice(renderer_.get());
    rs.RenderNow();
    rs.SetDevice(previous);
    scene.SetScreenSize(w, h);
}

std::vector<std::uint8_t> OffscreenRenderer::ReadPixels() { return context_->ReadPixels(); }

}  // namespace engine

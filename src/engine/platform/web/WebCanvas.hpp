#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/platform/GlSurface.hpp"

namespace engine {

class Scene;

struct WebCanvasOptions {
    std::string selector = "#canvas";  // the page's canvas element
    bool antialias = true;
};

// The game's surface in a browser: a WebGL 2 context (OpenGL ES 3.0) on the page's canvas, whose
// drawing buffer follows the canvas's size on the page times the device pixel ratio (resizes and
// rotation included). Touches and the mouse are the primary pointer: the first finger down is
// followed until it lifts, other fingers are ignored, and touches are kept from turning into mouse
// events or scrolling the page. Positions reach the scene in drawing-buffer pixels from the
// bottom-left, as on the desktop. Keys and typed characters go to the scene's input too.
//
// The browser calls back between frames; events wait in the canvas until PumpEvents moves them into
// the scene, so the frame sees them at its start as with any other platform.
class WebCanvas final : public GlSurface {
public:
    // Null when the page has no such canvas or the browser gives no WebGL 2; `error` says why.
    static std::unique_ptr<WebCanvas> Open(const WebCanvasOptions& options, std::string* error = nullptr);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    glm::ivec2 DrawableSize() const override { return size_; }
    void BindForDrawing() override;
    bool IsDesktopGl() const override { return false; }

    // Fits the drawing buffer to the page if it changed, sets the scene's screen size to it and moves
    // the events that came since the last frame into the scene's input.
    void PumpEvents(Scene& scene);
    // Puts an event in the canvas's queue as the browser would (automation: the bot's pointer).
    void Queue(InputEvent event) { pending_.push_back(std::move(event)); }
    // The drawing-buffer pixel of a point on the page, in CSS pixels from the canvas's top-left.
    glm::vec2 ToBufferPixel(double cssX, double cssY) const;

    bool hidden() const { return hidden_; }
    // Called when the page is hidden (true: another tab, the phone locked, the browser in the
    // background) and shown again (false). A pointer held at that moment is let go first.
    void SetVisibilityHandler(std::function<void(bool hidden)> handler) { onVisibility_ = std::move(handler); }
    // Called from inside the browser's handling of a user gesture (a finger lifting, a click, a key),
    // where a page may start its sound; every gesture calls it.
    void SetGestureHandler(std::function<void()> handler) { onGesture_ = std::move(handler); }

    // Called when the browser takes the WebGL context away (a phone short of graphics memory): every
    // GL object is gone, nothing more can be drawn on this context.
    void SetContextLostHandler(std::function<void()> handler) { onContextLost_ = std::move(handler); }
    bool contextLost() const { return contextLost_; }

    // Runs `frame` at every frame the browser draws (requestAnimationFrame) with the seconds since
    // the previous one, for as long as the page lives. Returns at once.
    static void RunFrames(std::function<void(double seconds)> frame);

    // Driver name of the context, e.g. "OpenGL ES 3.0 (WebGL 2.0)".
    std::string GlVersion() const;

    // Used by the browser's callbacks.
    void OnPointer(InputEvent::Kind kind, double cssX, double cssY, bool fromTouch, long touchId = 0);
    void OnKey(bool down, const char* key, const char* code, bool repeat);
    void OnVisibility(bool hidden);
    void OnGesture();
    void MarkResized() { resized_ = true; }
    void OnContextLost();

private:
    WebCanvas() = default;
    void FitToPage();

    std::string selector_;
    int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    glm::ivec2 size_{1, 1};
    glm::dvec2 cssSize_{1.0, 1.0};
    bool resized_ = true;
    bool hidden_ = false;
    bool contextLost_ = false;
    bool pointerDown_ = false;
    bool touchActive_ = false;  // the pointer is a finger, followed by its id
    long touchId_ = 0;
    glm::vec2 lastPointer_{0.0f};
    std::vector<InputEvent> pending_;
    std::function<void(bool)> onVisibility_;
    std::function<void()> onGesture_;
    std::function<void()> onContextLost_;
};

}  // namespace engine

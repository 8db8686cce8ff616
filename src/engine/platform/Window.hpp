#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/GlSurface.hpp"

namespace engine {

class Scene;

struct WindowOptions {
    std::string title = "Huck";
    int width = 540;  // portrait by default
    int height = 960;
    bool resizable = true;
    bool fullscreen = false;
    int samples = 4;  // multisampling; dropped if the driver refuses
    bool vsync = true;
    bool preferDesktopGl = false;  // skip OpenGL ES and open a desktop GL 3.3 core context
};

// The game window: SDL2 with an OpenGL ES 3 context (desktop GL 3.3 core when ES is not to be had).
// Pumps the platform's events into the scene's input: the mouse's left button and touches are the
// primary pointer (touches arrive as mouse events, so each press counts once), positions in drawable
// pixels with the origin at the bottom-left, keys and typed text. Closing the window sets the quit flag.
class Window final : public GlSurface {
public:
    // Null when SDL or every GL profile fails; `error` says why.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 DrawableSize() const override;
    void BindForDrawing() override;
    bool IsDesktopGl() const override { return desktopGl_; }

    // Moves pending events into the scene's input and sets its screen size to the drawable size.
    void PumpEvents(Scene& scene);
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    void SwapBuffers();
    // What the last drawing left in the back buffer (read before SwapBuffers), RGBA8, rows from the
    // bottom up, opaque: screenshots of a windowed run.
    std::vector<std::uint8_t> ReadPixels();
    // When the swap does not wait for the display (no vsync, as under Xvfb), sleeps so that frames
    // come at most `targetFps` per second. Does nothing for targetFps <= 0 or with vsync on.
    void PaceFrame(int targetFps);
    bool vsyncActive() const { return vsync_; }
    void SetFullscreen(bool fullscreen);
    // Puts platform events on SDL's queue, as the system would (automation and tests). Window
    // coordinates: points from the top-left.
    void PushMouseButton(int x, int y, bool down);
    // The window point (from the top-left) of a screen pixel as the scene counts it (drawable pixels
    // from the bottom-left): the inverse of what PumpEvents does to the mouse, high-DPI scaling included.
    glm::ivec2 ToWindowPoint(glm::vec2 screenPixel) const;
    void PushMouseMotion(int x, int y);
    void PushText(const std::string& utf8);
    void PushQuit();

    // Driver name of the context, e.g. "OpenGL ES 3.2 Mesa 22.3.6".
    std::string GlVersion() const;

private:
    Window() = default;
    // Drawable pixels per window point along each axis (above 1 on high-DPI screens).
    glm::vec2 PointScale(glm::ivec2 drawable) const;

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool desktopGl_ = false;
    bool vsync_ = false;
    bool quit_ = false;
    bool pointerDown_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace engine

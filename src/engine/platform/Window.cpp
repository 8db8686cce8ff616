/*
 * Opens an SDL2 window with a GL context and turns SDL's event queue into the scene's input. Open
 * tries up to four setups and hands back a Window that owns the window and context of the first
 * that works. BindForDrawing has to precede GL work on the window, and ReadPixels has to come
 * before SwapBuffers. The Push methods feed the same SDL queue that PumpEvents drains, so
 * synthetic input takes the path of real input. PointScale links window points and drawable pixels
 * in both directions, and the vsync result from Open decides whether PaceFrame sleeps.
 */
#include "engine/platform/Window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <unordered_map>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by offset, which needs each of those KeyCode runs
// to be consecutive and in SDL's order: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. A key
// found neither there nor in the table gives None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    static const std::unordered_map<SDL_Keycode, KeyCode> table = {
        {SDLK_SPACE, KeyCode::Space},         {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
        {SDLK_DELETE, KeyCode::Delete},       {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    auto it = table.find(k);
    return it != table.end() ? it->second : KeyCode::None;
}

// SDL applies these attributes to the next context created, so they must be set before
// SDL_GL_CreateContext. Asks for 3.3 core on desktop and 3.0 on ES; returns null when the driver
// refuses.
SDL_GLContext TryContext(SDL_Window* w, bool desktop) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
    return SDL_GL_CreateContext(w);
}

}  // namespace

// On failure the reason goes to the log and, if the caller passed one, to the error string. The
// Window takes over the SDL handles only after both exist, so the failure path destroys a leftover
// window itself.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
        if (error) *error = why;
        Log::Error("platform", "window: " + why);
        return nullptr;
    };
    // One source for the primary pointer: real touches become mouse events, the mouse never becomes touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("SDL video: ") + SDL_GetError());

    // One extra hold on SDL's GL library that is never released: destroying the last GL window would
    // otherwise terminate EGL and Mesa would unload its driver with allocations still held (reported as
    // leaks of an unloaded module). Windows opened later reuse the loaded library.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLoaded;

    std::unique_ptr<Window> win(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = nullptr;
    SDL_GLContext ctx = nullptr;
    // Try the richest setup first: ES 3 with multisampling, then without, then desktop GL 3.3.
    for (int attempt = 0; attempt < 4 && !ctx; ++attempt) {
        // With the default options the attempts are ES with 4 samples, ES with none, desktop with
        // 4, desktop with none. preferDesktopGl swaps the two halves, so ES remains the fallback
        // there.
        const bool desktop = options.preferDesktopGl ? attempt < 2 : attempt >= 2;
        const int samples = attempt % 2 == 0 ? options.samples : 0;
        // The pixel format is chosen when the window is created, so these attributes come before
        // SDL_CreateWindow, and each attempt needs a new window instead of just another context.
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
        // This is a window whose context could not be made. The assignment that follows replaces
        // the pointer even when creation fails, so no window is destroyed twice.
        if (w) SDL_DestroyWindow(w);
        w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
        if (!w) continue;
        ctx = TryContext(w, desktop);
        if (ctx) win->desktopGl_ = desktop;
    }
    if (!w || !ctx) {
        // The SDL error is copied before the window is destroyed, because later SDL calls may
        // replace it.
        const std::string why = std::string("no OpenGL ES 3 or GL 3.3 context: ") + SDL_GetError();
        if (w) SDL_DestroyWindow(w);
        return fail(why);
    }
    win->window_ = w;
    win->context_ = ctx;
    SDL_GL_MakeCurrent(w, ctx);
    // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent. vsync_
    // records what the driver accepted, not what was asked: if it refuses, PaceFrame has to limit
    // the rate.
    win->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!win->vsync_) SDL_GL_SetSwapInterval(0);
    // SDL sends SDL_TEXTINPUT events only while text input is started; PumpEvents takes typed text
    // from them.
    SDL_StartTextInput();
    win->nextFrame_ = std::chrono::steady_clock::now();
    return win;
}

Window::~Window() {
    // The context goes first, while the window it was created for still exists.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // SDL's video stays up for the life of the process (see Open).
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    // At least 1 on each axis, so callers that divide by the size or allocate from it also work
    // when SDL reports zero.
    return {std::max(1, w), std::max(1, h)};
}

void Window::BindForDrawing() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> Window::ReadPixels() {
    BindForDrawing();
    const glm::ivec2 size = DrawableSize();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Sets every fourth byte, the alpha, to opaque, since blending may have left other values in
    // the back buffer.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

void Window::PumpEvents(Scene& scene) {
    const glm::ivec2 drawable = DrawableSize();
    scene.SetScreenSize(drawable.x, drawable.y);
    const glm::vec2 scale = PointScale(drawable);
    // Scales window points to drawable pixels and flips y. For a 540 by 960 window with a 1080 by
    // 1920 drawable the scale is 2, so point (100, 50) becomes pixel (200, 1820).
    auto toPixels = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * scale.x,
                         static_cast<float>(drawable.y) - static_cast<float>(y) * scale.y);
    };
    Input& input = scene.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                // Only a held pointer is released. Clearing pointerDown_ also makes a late
                // button-up event be ignored, so the scene gets one release for each press.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerDown_) {
                    // The release will never come: let go where the pointer last was.
                    input.QueuePointerUp(input.pointerPosition());
                    pointerDown_ = false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                    pointerDown_ = true;
                    input.QueuePointerDown(toPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                    pointerDown_ = false;
                    input.QueuePointerUp(toPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                input.QueuePointerMove(toPixels(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is filtered out so a held key counts as one press. Repeated
                // characters still arrive through SDL_TEXTINPUT.
                if (!e.key.repeat) {
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) input.QueueKeyDown(k);
                }
                break;
            case SDL_KEYUP:
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) input.QueueKeyUp(k);
                break;
            case SDL_TEXTINPUT:
                input.QueueText(e.text.text);
                break;
            default:
                break;  // finger events duplicate the mouse events: ignored
        }
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

// Moves a deadline on by one period per call instead of sleeping a fixed time, so small delays do
// not add up. At 50 frames per second the period is 20 ms; if a frame's work took 5 ms, the sleep
// is about 15 ms.
void Window::PaceFrame(int targetFps) {
    if (vsync_ || targetFps <= 0) return;
    using clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    const auto now = clock::now();
    nextFrame_ += period;
    // A delay of up to one period keeps the old deadline, so the next frames make it up. Beyond
    // that the deadline restarts at the present and this call does not sleep.
    if (nextFrame_ < now - period) nextFrame_ = now;  // fell far behind: do not rush to catch up
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                            fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

glm::vec2 Window::PointScale(glm::ivec2 drawable) const {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &winW, &winH);
    // The window size is clamped to 1 to avoid dividing by zero. The result is above zero too when
    // the drawable comes from DrawableSize, so ToWindowPoint can divide by it.
    return glm::vec2(drawable) / glm::vec2(std::max(1, winW), std::max(1, winH));
}

glm::ivec2 Window::ToWindowPoint(glm::vec2 screenPixel) const {
    const glm::ivec2 drawable = DrawableSize();
    const glm::vec2 scale = PointScale(drawable);
    // Undoes the flip before the scaling and rounds to the nearest point: with a scale of 2 and a
    // drawable height of 1920, pixel (200, 1820) gives point (100, 50).
    return {static_cast<int>(std::lround(screenPixel.x / scale.x)),
            static_cast<int>(std::lround((static_cast<float>(drawable.y) - screenPixel.y) / scale.y))};
}

// Only queues the event; the scene sees it at the next PumpEvents. The rules there apply, so a
// press while the pointer is already down, or a release while it is up, has no effect.
void Window::PushMouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(window_));
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void Window::PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(window_));
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void Window::PushText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(window_));
    // Text longer than the event's fixed buffer is cut to fit. One byte is kept back, and the
    // zeroed event supplies the terminator there.
    const std::size_t n = std::min(utf8.size(), sizeof(e.text.text) - 1);
    std::copy_n(utf8.data(), n, e.text.text);
    SDL_PushEvent(&e);
}

void Window::PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// glGetString answers for the current context and returns null if it fails, which becomes an empty
// string here.
std::string Window::GlVersion() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return v ? v : "";
}

}  // namespace engine

/*
 * Runs the engine on an HTML canvas: creates a WebGL 2 context, sizes the canvas to the page and
 * turns browser events into scene input. Open registers static callbacks that carry the WebCanvas
 * as user data and forward to its On methods. Those filter the events and collect them in
 * pending_, which PumpEvents hands to the scene in order of arrival. Resizes only mark the canvas;
 * FitToPage measures it before the next size or position is used. RunFrames gives the browser a
 * loop that calls the frame function with the elapsed seconds. The destructor removes the
 * callbacks before it destroys the context.
 */
#include "engine/platform/web/WebCanvas.hpp"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "platform";

// The pointer is the one Open registered as user data. It stays valid while callbacks can arrive,
// because the destructor unregisters them.
WebCanvas& Of(void* userData) { return *static_cast<WebCanvas*>(userData); }

// Keys by their place on the keyboard (KeyboardEvent.code), so layouts do not matter.
KeyCode MapKey(std::string_view code) {
    // The offset needs KeyCode's letters to be consecutive: "KeyC" gives A + 2. The length test
    // comes first, so code[3] is read only when it exists.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        // "F11" gives 1 * 10 + 1 = 11 and so F1 + 10. Other short codes starting with F fall
        // outside the range: "Fn" gives 62, fails the test below and goes on to the table.
        const int n = code.size() == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    // The keys are views of string literals, which live as long as the program, so the static
    // table can keep them without copies.
    static const std::unordered_map<std::string_view, KeyCode> table = {
        {"Space", KeyCode::Space},         {"Enter", KeyCode::Return},          {"NumpadEnter", KeyCode::Return},
        {"Escape", KeyCode::Escape},       {"Backspace", KeyCode::Backspace},   {"Tab", KeyCode::Tab},
        {"Delete", KeyCode::Delete},       {"ArrowLeft", KeyCode::LeftArrow},   {"ArrowRight", KeyCode::RightArrow},
        {"ArrowUp", KeyCode::UpArrow},     {"ArrowDown", KeyCode::DownArrow},   {"ShiftLeft", KeyCode::LeftShift},
        {"ShiftRight", KeyCode::RightShift}, {"ControlLeft", KeyCode::LeftControl},
        {"ControlRight", KeyCode::RightControl}, {"AltLeft", KeyCode::LeftAlt}, {"AltRight", KeyCode::RightAlt},
    };
    const auto it = table.find(code);
    return it != table.end() ? it->second : KeyCode::None;
}

// One character typed: KeyboardEvent.key holds the character itself (a single code point, one to
// four bytes of UTF-8); names such as "Enter" or "Shift" are longer words.
bool IsTypedCharacter(const char* key) {
    const std::size_t n = std::strlen(key);
    if (n == 0 || n > 4) return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    // The first byte of UTF-8 tells how long the character is, and the whole string must be just
    // that long. "é" is two bytes and starts with 0xC3, so 2 equals 2 and it counts as typed.
    // "Tab" starts with an ASCII letter, so 1 is expected but 3 found, and it is rejected. A stray
    // continuation byte expects 0, which cannot match, and control characters below 0x20 are
    // refused.
    const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return expected == n && lead >= 0x20;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
    WebCanvas& canvas = Of(userData);
    // A cancelled touch falls into the last case and counts as a release, so a touch the browser
    // takes over does not leave the pointer held.
    const InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::Kind::PointerDown
                                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Kind::PointerMove
                                                                       : InputEvent::Kind::PointerUp;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not change in this event; passing those on would
        // repeat moves or release a finger still on the screen.
        if (t.isChanged)
            canvas.OnPointer(kind, static_cast<double>(t.targetX), static_cast<double>(t.targetY), true, t.identifier);
    }
    // A finger lifting is a gesture that may start sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) canvas.OnGesture();
    return EM_TRUE;  // no scrolling, zooming or mouse events made from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
    WebCanvas& canvas = Of(userData);
    // Presses and releases of other buttons are left to the browser. Moves skip the test because
    // no button has to be involved in them.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    const InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Kind::PointerDown
                                  : type == EMSCRIPTEN_EVENT_MOUSEUP ? InputEvent::Kind::PointerUp
                                                                     : InputEvent::Kind::PointerMove;
    canvas.OnPointer(kind, static_cast<double>(e->targetX), static_cast<double>(e->targetY), false);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE) canvas.OnGesture();
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;  // no text selection by dragging
}

EM_BOOL OnKeyEvent(int type, const EmscriptenKeyboardEvent* e, void* userData) {
    WebCanvas& canvas = Of(userData);
    // The browser's own shortcuts (reload, developer tools, copy) stay the browser's.
    if (e->ctrlKey || e->metaKey) return EM_FALSE;
    canvas.OnKey(type == EMSCRIPTEN_EVENT_KEYDOWN, e->key, e->code, e->repeat != 0);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) canvas.OnGesture();
    const std::string_view code = e->code;
    // True suppresses the browser's default action, such as scrolling or moving the focus with
    // Tab. Typing loses nothing by it, since OnKey takes the text from the keydown event itself.
    return code == "Space" || code == "Tab" || code == "Backspace" || code.substr(0, 5) == "Arrow";  // no scrolling
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* userData) {
    Of(userData).OnVisibility(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* userData) {
    // Measuring is put off until PumpEvents or OnPointer finds resized_ set, so a burst of resize
    // events costs one FitToPage.
    Of(userData).MarkResized();
    return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* userData) {
    Of(userData).MarkResized();
    return EM_FALSE;
}

// Passing the present hidden state back makes OnVisibility release a held pointer and then return
// before it reports any change.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    // The release of a held pointer will not come to a page that lost the focus.
    Of(userData).OnVisibility(Of(userData).hidden());
    return EM_FALSE;
}

EM_BOOL OnWebGlContextLost(int, const void*, void* userData) {
    Of(userData).OnContextLost();
    return EM_TRUE;
}

// Emscripten's main loop takes a plain function without user data, so the frame function is kept
// in a static that RunOneFrame can reach. There is one for the whole program, and a later
// RunFrames replaces it.
std::function<void(double)>& FrameCallback() {
    static std::function<void(double)> frame;
    return frame;
}

void RunOneFrame() {
    static double last = 0.0;
    const double now = emscripten_get_now();
    // Milliseconds to seconds: 1000 then 1016 gives 0.016. The first frame has no predecessor and
    // reports 1/60. The step is not capped, so a frame after a long pause receives the whole
    // pause.
    const double seconds = last > 0.0 ? (now - last) / 1000.0 : 1.0 / 60.0;
    last = now;
    if (FrameCallback()) FrameCallback()(seconds);
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const WebCanvasOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<WebCanvas> {
        if (error) *error = why;
        Log::Error(MODULE, "canvas: " + why);
        return nullptr;
    };
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL 2 is the browser's counterpart of OpenGL ES 3, which the GL calls here are written
    // for.
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without an alpha channel in the buffer, the page behind the canvas cannot show through,
    // whatever alpha the drawing leaves.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = options.antialias ? EM_TRUE : EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(options.selector.c_str(), &attributes);
    // Emscripten reports failure as a handle of zero or below. Antialiasing is given up before the
    // whole context is, and the second try is skipped if it was not asked for in the first place.
    if (context <= 0 && options.antialias) {
        attributes.antialias = EM_FALSE;
        context = emscripten_webgl_create_context(options.selector.c_str(), &attributes);
    }
    if (context <= 0) return fail("this browser gives no WebGL 2 context on " + options.selector);

    // Created only once a context exists. From here the destructor is responsible for the context
    // and the callbacks.
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    canvas->selector_ = options.selector;
    canvas->context_ = context;
    emscripten_webgl_make_context_current(context);
    // Needs selector_ to be set, and runs before the callbacks are registered so that their
    // positions can be converted with a measured size.
    canvas->FitToPage();

    // The callbacks keep this raw address. Moving the returned unique_ptr does not move the
    // object, so the address holds until the destructor runs.
    void* self = canvas.get();
    const char* target = canvas->selector_.c_str();
    emscripten_set_touchstart_callback(target, self, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(target, self, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(target, self, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(target, self, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(target, self, EM_FALSE, OnMouse);
    // Moves and the release are followed over the whole page, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE, OnKeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE, OnKeyEvent);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibilityChange);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnBlur);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnResize);
    emscripten_set_orientationchange_callback(self, EM_FALSE, OnOrientation);  // not every browser has it
    emscripten_set_webglcontextlost_callback(target, self, EM_FALSE, OnWebGlContextLost);
    // Visibility events report changes only, so a page that starts in the background has to be
    // asked for its state once.
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
        canvas->hidden_ = visibility.hidden != 0;
    return canvas;
}

// A null callback removes a handler. The list mirrors the registrations in Open, target by target;
// a handler added there must be removed here too, or the browser would call into a destroyed
// object.
WebCanvas::~WebCanvas() {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_orientationchange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(target, nullptr, EM_FALSE, nullptr);
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebCanvas::FitToPage() {
    double cssW = 0.0, cssH = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH);
    // At least 1 on each axis, because ToBufferPixel divides by this size.
    cssSize_ = {std::max(1.0, cssW), std::max(1.0, cssH)};
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    // The buffer gets one pixel per device pixel: 360 by 640 CSS pixels at a ratio of 2.625 give
    // 945 by 1680.
    const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(cssSize_.x * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssSize_.y * ratio)))};
    // Setting a canvas's size clears its contents even if the size is the same, so it is done only
    // on a real change.
    if (size != size_) {
        emscripten_set_canvas_element_size(selector_.c_str(), size.x, size.y);
        size_ = size;
        Log::Info(MODULE, "canvas " + std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels (" +
                              std::to_string(static_cast<int>(cssSize_.x)) + "x" +
                              std::to_string(static_cast<int>(cssSize_.y)) + " at a pixel ratio of " +
                              std::to_string(ratio).substr(0, 4) + ")");
    }
    resized_ = false;
}

void WebCanvas::BindForDrawing() {
    emscripten_webgl_make_context_current(context_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Scales CSS pixels from the top-left to buffer pixels from the bottom-left. With 360 by 640 CSS
// pixels and a buffer of 945 by 1680, the point (100, 100) becomes (262.5, 1417.5).
glm::vec2 WebCanvas::ToBufferPixel(double cssX, double cssY) const {
    const double sx = static_cast<double>(size_.x) / cssSize_.x;
    const double sy = static_cast<double>(size_.y) / cssSize_.y;
    return {static_cast<float>(cssX * sx), static_cast<float>(static_cast<double>(size_.y) - cssY * sy)};
}

void WebCanvas::PumpEvents(Scene& scene) {
    // The size is brought up to date before the scene hears of it, and the scene gets it before
    // the events whose positions depend on it.
    if (resized_) FitToPage();
    scene.SetScreenSize(size_.x, size_.y);
    Input& input = scene.input();
    // The events are moved out, leaving emptied entries that the clear below drops, so each is
    // delivered once.
    for (InputEvent& e : pending_) input.Queue(std::move(e));
    pending_.clear();
}

// Reduces the mouse and all fingers to one pointer. The first press takes it, and only the same
// source can release it: for touch, the finger with the same identifier. A second finger's press,
// moves and release are therefore all dropped.
void WebCanvas::OnPointer(InputEvent::Kind kind, double cssX, double cssY, bool fromTouch, long touchId) {
    // The page may have been resized since the last frame: convert with the size the scene will see.
    if (resized_) FitToPage();
    const glm::vec2 at = ToBufferPixel(cssX, cssY);
    switch (kind) {
        case InputEvent::Kind::PointerDown:
            if (pointerDown_) return;  // a second finger, or the mouse while a finger is down
            pointerDown_ = true;
            touchActive_ = fromTouch;
            touchId_ = touchId;
            break;
        case InputEvent::Kind::PointerMove:
            if (fromTouch && (!touchActive_ || touchId != touchId_)) return;
            // The mouse may move the pointer without a press, so hovering is reported, but not
            // while a finger holds it.
            if (!fromTouch && touchActive_) return;
            break;
        case InputEvent::Kind::PointerUp:
            if (!pointerDown_ || fromTouch != touchActive_ || (fromTouch && touchId != touchId_)) return;
            pointerDown_ = false;
            touchActive_ = false;
            break;
        default:
            return;
    }
    // Reached only by accepted events, so OnVisibility releases the pointer at a place the scene
    // was told about.
    lastPointer_ = at;
    pending_.push_back({kind, at, KeyCode::None, {}});
}

void WebCanvas::OnKey(bool down, const char* key, const char* code, bool repeat) {
    // Queued before the repeat test: holding "a" gives its text again at every repeat but KeyDown
    // just once.
    if (down && IsTypedCharacter(key)) pending_.push_back({InputEvent::Kind::Text, {}, KeyCode::None, key});
    if (repeat) return;
    const KeyCode k = MapKey(code);
    if (k != KeyCode::None)
        pending_.push_back({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, k, {}});
}

void WebCanvas::OnVisibility(bool hidden) {
    // Comes before the test for an unchanged state, because OnBlur relies on the release while
    // passing the state already held.
    if (pointerDown_) {
        // The release will never come: let go where the pointer last was.
        pointerDown_ = false;
        touchActive_ = false;
        pending_.push_back({InputEvent::Kind::PointerUp, lastPointer_, KeyCode::None, {}});
    }
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (onVisibility_) onVisibility_(hidden);
}

void WebCanvas::OnContextLost() {
    // The loss is logged and reported once, however often the event comes.
    if (contextLost_) return;
    contextLost_ = true;
    Log::Error(MODULE, "the browser took the WebGL context away");
    if (onContextLost_) onContextLost_();
}

void WebCanvas::OnGesture() {
    // Runs the callback directly instead of queueing it for PumpEvents: browsers let sound start
    // only in response to a user's gesture, and this call is still inside the event handler.
    if (onGesture_) onGesture_();
}

void WebCanvas::RunFrames(std::function<void(double seconds)> frame) {
    FrameCallback() = std::move(frame);
    // The last argument makes the call return at once instead of running until the loop ends.
    // Frames come later from the browser, so whatever the frame function refers to must outlive
    // the caller's scope.
    emscripten_set_main_loop(RunOneFrame, 0, EM_FALSE);  // 0: at the browser's frame rate
}

// Answers for the current context; a null result from GL becomes an empty string.
std::string WebCanvas::GlVersion() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return v ? v : "";
}

}  // namespace engine

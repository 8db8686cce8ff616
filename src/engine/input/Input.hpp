#pragma once
#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Keys the engine knows, independent of the platform layer.
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// One event from a platform or injected source.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind;
    glm::vec2 position{0.0f};  // pixels, origin bottom-left
    KeyCode key = KeyCode::None;
    std::string text;
};

// The frame's input state: the primary pointer (a mouse or the first finger), keys and typed text.
// Sources queue events; the frame loop applies them once at the start of each frame. A press and a
// release that arrive within one frame are seen on two consecutive frames, so nobody misses a tap.
class Input {
public:
    // Queries for the current frame.
    bool GetPointerDown() const { return pointerWentDown_; }
    bool GetPointer() const { return pointerHeld_; }
    bool GetPointerUp() const { return pointerWentUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    // Mouse-style names for the primary pointer (button 0 only).
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerWentDown_; }
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerWentUp_; }
    glm::vec2 mousePosition() const { return pointerPosition_; }

    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return wentDown_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return wentUp_.count(key) != 0; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Sources: platform event pumps, tests and the autoplay bot.
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
    void QueuePointerDown(glm::vec2 positionPixels) { Queue({InputEvent::Kind::PointerDown, positionPixels, KeyCode::None, {}}); }
    void QueuePointerMove(glm::vec2 positionPixels) { Queue({InputEvent::Kind::PointerMove, positionPixels, KeyCode::None, {}}); }
    void QueuePointerUp(glm::vec2 positionPixels) { Queue({InputEvent::Kind::PointerUp, positionPixels, KeyCode::None, {}}); }
    void QueueKeyDown(KeyCode key) { Queue({InputEvent::Kind::KeyDown, {}, key, {}}); }
    void QueueKeyUp(KeyCode key) { Queue({InputEvent::Kind::KeyUp, {}, key, {}}); }
    void QueueText(std::string utf8) { Queue({InputEvent::Kind::Text, {}, KeyCode::None, std::move(utf8)}); }

    // Removes and returns the events queued since the last frame, in order, so that a windowed
    // runner can replay injected input through the platform's own event queue.
    std::vector<InputEvent> TakeQueued();

    // Called by the frame loop at the start of a frame.
    void BeginFrame();
    // Drops all state and queued events (focus lost, scene reset).
    void Reset();

private:
    std::deque<InputEvent> queue_;
    bool pointerWentDown_ = false;
    bool pointerHeld_ = false;
    bool pointerWentUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    std::unordered_set<KeyCode> held_, wentDown_, wentUp_;
    std::string text_;
};

}  // namespace engine

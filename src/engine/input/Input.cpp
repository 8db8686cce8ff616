/*
 * Turns queued events into one frame's input state. BeginFrame clears the last frame's edges and
 * text, then applies events in order until one conflicts with an edge already set; that event and
 * those behind it stay queued. Down, up, down, up queued together thus take four frames.
 */
#include "engine/input/Input.hpp"

namespace engine {

void Input::BeginFrame() {
    pointerWentDown_ = pointerWentUp_ = false;
    wentDown_.clear();
    wentUp_.clear();
    text_.clear();
    // Apply queued events until one would undo a change already made this frame; the rest wait.
    while (!queue_.empty()) {
        InputEvent& e = queue_.front();
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                // Returning skips the pop below, so this event is the first one looked at next
                // frame.
                if (pointerWentUp_ || pointerWentDown_) return;
                if (pointerHeld_) {  // a second press without a release: keep the pointer down
                    pointerPosition_ = e.position;
                    break;
                }
                pointerHeld_ = true;
                pointerWentDown_ = true;
                pointerPosition_ = e.position;
                break;
            case InputEvent::Kind::PointerMove:
                // A move after the release waits, so the release frame keeps the position where
                // the pointer was let go.
                if (pointerWentUp_) return;
                pointerPosition_ = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                if (pointerWentDown_) return;
                // A release without a press is dropped, its position too.
                if (!pointerHeld_) break;
                pointerHeld_ = false;
                pointerWentUp_ = true;
                pointerPosition_ = e.position;
                break;
            case InputEvent::Kind::KeyDown:
                if (wentUp_.count(e.key)) return;
                // A repeated key-down for a held key gives no second edge.
                if (!held_.count(e.key)) {
                    held_.insert(e.key);
                    wentDown_.insert(e.key);
                }
                break;
            case InputEvent::Kind::KeyUp:
                if (wentDown_.count(e.key)) return;
                if (held_.erase(e.key)) wentUp_.insert(e.key);
                break;
            case InputEvent::Kind::Text:
                text_ += e.text;
                break;
        }
        queue_.pop_front();
    }
}

std::vector<InputEvent> Input::TakeQueued() {
    std::vector<InputEvent> taken(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    return taken;
}

void Input::Reset() {
    queue_.clear();
    // Held keys and the pointer are let go without a release edge; the pointer position stays.
    pointerWentDown_ = pointerHeld_ = pointerWentUp_ = false;
    held_.clear();
    wentDown_.clear();
    wentUp_.clear();
    text_.clear();
}

}  // namespace engine

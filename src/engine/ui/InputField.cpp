/*
 * Holds the text of an entry field and edits it one frame's input at a time. ApplyTyping works on
 * a copy and stores it, refreshes the display and fires onValueChanged just when the result
 * differs. Submitting or disabling the field ends the edit through DeactivateInputField.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Utf8.hpp"

namespace engine {

std::string InputField::Limit(const std::string& value) const {
    if (characterLimit <= 0 || CodepointCount(value) <= static_cast<std::size_t>(characterLimit))
        return value;
    std::u32string cps = DecodeUtf8(value);
    cps.resize(static_cast<std::size_t>(characterLimit));
    return EncodeUtf8(cps);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Limit(value);
    RefreshDisplay();
}

void InputField::SetText(const std::string& value) {
    const std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!interactable) return;
    focused_ = true;
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit fires, so a handler that deactivates the field again returns at the
    // guard above and the event isn't repeated.
    focused_ = false;
    RefreshDisplay();
    onEndEdit.Invoke(text_);
}

void InputField::ApplyTyping(const std::string& typed, bool backspace, bool submit) {
    if (!focused_) return;
    std::string next = text_;
    if (!typed.empty()) {
        if (!IsValidUtf8(typed)) {
            Log::Warning("ui", "input field: typed text is not valid UTF-8; ignored");
        } else {
            for (char32_t c : DecodeUtf8(typed)) {
                if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
                // Counted in code points, not bytes, so an accented letter uses up one place of
                // the limit.
                if (characterLimit > 0 && CodepointCount(next) >= static_cast<std::size_t>(characterLimit))
                    break;
                AppendUtf8(next, c);
            }
        }
    }
    // Backspace applies after the typed text: "ab" with "c" and Backspace in one frame stays "ab"
    // and fires no change event.
    if (backspace) PopLastCodepoint(next);
    if (next != text_) {
        text_ = next;
        RefreshDisplay();
        onValueChanged.Invoke(text_);
    }
    if (submit) DeactivateInputField();
}

void InputField::RefreshDisplay() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Text* p = placeholder.Get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

// A one-line text entry. A click on it takes the keyboard focus; typed text is appended (control
// characters dropped, malformed UTF-8 refused with a log line, at most characterLimit code points),
// Backspace removes the last character, Enter or a click elsewhere ends the edit. The text shows in
// `textComponent`; `placeholder` shows while the text is empty.
class InputField final : public Component {
public:
    bool interactable = true;
    int characterLimit = 0;  // code points; 0 = no limit
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    glm::vec4 caretColor{0.2f, 0.2f, 0.25f, 1.0f};
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) and fires onValueChanged if it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: fires onEndEdit when it was focused.
    void DeactivateInputField();

    // Applies one frame's typed text and editing keys (the UI system calls this while focused).
    void ApplyTyping(const std::string& typed, bool backspace, bool submit);

    void Start() override { RefreshDisplay(); }
    void OnDisable() override { DeactivateInputField(); }

private:
    void RefreshDisplay();
    std::string Limit(const std::string& value) const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine

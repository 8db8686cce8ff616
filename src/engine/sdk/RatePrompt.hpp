#pragma once

namespace engine {

enum class RatePromptAnswer { Rate, Later, Never };

// The rate-this-app prompt. It decides on its own whether it may appear; when it does, it raises a
// dialog request that the UI draws and answers.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;

    // Raises the dialog when the display conditions are met; true when it did.
    virtual bool Show() = 0;
    // Whether Show would raise the dialog now.
    virtual bool ConditionsMet() const = 0;
    // A raised dialog waiting for the UI's answer.
    virtual bool IsDialogRequested() const = 0;
    // Closes the dialog; Rate and Never stop the prompt for good. On Rate the dialog's owner opens
    // the store page.
    virtual void Answer(RatePromptAnswer answer) = 0;
};

}  // namespace engine

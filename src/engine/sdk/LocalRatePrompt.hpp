#pragma once
#include "engine/sdk/RatePrompt.hpp"

namespace engine {
class LocalClock;
class Prefs;
}

namespace engine {

// The rate prompt as an in-game dialog. It appears at most once every three days (the last time it
// appeared is kept in the preference store) and never again once the player has rated the app or
// said never. Times come from the local clock.
// Whoever draws the dialog opens the store page when the player chooses to rate.
class LocalRatePrompt final : public RatePrompt {
public:
    static constexpr double MIN_SECONDS_BETWEEN_SHOWS = 3 * 24 * 60 * 60;
    static constexpr const char* LAST_SHOWN_KEY = "rate_prompt_last_shown";  // seconds, as text
    static constexpr const char* FINISHED_KEY = "rate_prompt_finished";      // 1 after Rate or Never

    // Both must outlive the prompt.
    LocalRatePrompt(Prefs& prefs, const LocalClock& clock) : prefs_(prefs), clock_(clock) {}

    bool Show() override;
    bool ConditionsMet() const override;
    bool IsDialogRequested() const override { return dialogRequested_; }
    void Answer(RatePromptAnswer answer) override;

    // Dialogs raised since start, for the UI to notice a new one.
    int dialogRequestCount() const { return dialogRequestCount_; }

private:
    Prefs& prefs_;
    const LocalClock& clock_;
    bool dialogRequested_ = false;
    int dialogRequestCount_ = 0;
};

}  // namespace engine

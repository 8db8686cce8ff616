#pragma once

namespace huck {

// What one step of a screen operation does to its panel.
enum class PanelAction {
    Hide,
    Show,
    DelayedShow,      // the panel's own delay (level passed 1.5 s, game over 2 s,
                      // settings 2 s)
    DelayedHide,      // the panel leaves after its delay (the score flags)
    Reset,            // the level bar starts a level
    Passed,           // the level bar fills at a passed level
    RewardedOpening,  // the shop opens on the section a reward has just made
                      // available
};

// How the screen switcher reaches a panel: every panel it shows and hides implements this, and the switcher
// keeps a table from its panel names to the objects. A panel without a delay of its own shows and hides at
// once when asked for the delayed form.
class ScreenPanel {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowDelayed() { Show(); }
    virtual void HideDelayed() { Hide(); }
    // The steps only one panel knows (Reset, Passed, RewardedOpening); others ignore them.
    virtual void Other(PanelAction) {}

    void Apply(PanelAction action) {
        switch (action) {
            case PanelAction::Hide:
                return Hide();
            case PanelAction::Show:
                return Show();
            case PanelAction::DelayedShow:
                return ShowDelayed();
            case PanelAction::DelayedHide:
                return HideDelayed();
            default:
                return Other(action);
        }
    }

protected:
    ~ScreenPanel() = default;
};

}  // namespace huck

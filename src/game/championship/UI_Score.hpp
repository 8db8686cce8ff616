#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/championship/Flag.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;
class TeamFlagColors;

// The two score flags of the play screen at match levels: each team's name in capitals, its points and a
// row of dots, one per point needed to win the game (three, five in a final), in the team's flag colours.
// The flags slide in and out with "Intro" and "Outro"; a scored point pops the number and the new dot.
class UI_Score final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        UI_Score* scoreUI = nullptr;
    };
    // The two flags at the top corners, the player's on the left and the opponent's on the right; they
    // start hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    void HideDelayed() override { DelayedHideFlags(); }

    static constexpr float HIDE_FLAGS_DELAY_SECONDS = 1.0f;  // game time

    engine::Ref<engine::GameObject> scoreUITab;  // the flags' panel
    engine::Ref<Flag> playerFlag;
    engine::Ref<Flag> opponentFlag;
    bool flagsAreActive = false;
    engine::Ref<GameData> gameData;              // found at creation
    engine::Ref<TeamFlagColors> teamFlagColors;  // found at creation; without it the flags keep their colours

    void Awake() override;

    void ActivateTab(bool enable);
    void ShowFlags();
    void HideFlags();
    void DelayedHideFlags();
    void UpdateFlags();
    void UpdateScoreAnimated(bool isPlayerFlag);
};

}  // namespace huck

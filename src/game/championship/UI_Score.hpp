#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The two score flags of the play screen at match levels: each team's name in capitals and its
// points. A compact build: one label pair per flag, the flags slide in and out with "Intro" and
// "Outro" on their animators, and a scored point fires "Pop" on the flag's points.
class UI_Score final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        UI_Score* scoreUI = nullptr;
    };
    // The two flags at the top corners, the player's blue on the left and the opponent's red on the right,
    // each with the team's name and its points on a white badge; they start hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    void HideDelayed() override { DelayedHideFlags(); }

    static constexpr float HIDE_FLAGS_DELAY_SECONDS = 1.0f;  // game time

    struct Flag {
        engine::Ref<engine::Animator> flagAnimator;  // "Intro" / "Outro"
        engine::Ref<engine::Text> teamName;
        engine::Ref<engine::Animator> scoreAnimator;  // "Pop"
        engine::Ref<engine::Text> scoreText;
    };

    engine::Ref<engine::GameObject> scoreUITab;  // the flags' panel
    Flag playerFlag;
    Flag opponentFlag;
    bool flagsAreActive = false;
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;

    void ActivateTab(bool enable);
    void ShowFlags();
    void HideFlags();
    void DelayedHideFlags();
    void UpdateFlags();
    void UpdateScoreAnimated(bool isPlayerFlag);

private:
    static void Fire(const Flag& flag, const char* trigger);
    static void Fill(const Flag& flag, const std::string& name, int points);
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class EndScreenGameStateUpdater;
class GameData;
class MatchAnnouncementUI;

// The panel that opens 1.5 s after a level is passed, with its continue control.
class LevelPassedUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        LevelPassedUI* levelPassedUI = nullptr;
        engine::Button* continueButton = nullptr;  // unbound: on to the next level
    };
    // Over a dim cover: a spinning star, "AWESOME!" and "LEVEL PASSED", the match result and the league bar,
    // and the continue button; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }
    void ShowDelayed() override { DelayedActivateTab(); }

    static constexpr float ACTIVATION_DELAY_SECONDS = 1.5f;  // game time

    engine::Ref<engine::GameObject> levelPassedTab;
    engine::Ref<engine::GameObject> leagueProgressTab;
    engine::Ref<engine::GameObject> button;                            // the continue control
    engine::Ref<EndScreenGameStateUpdater> endScreenGameStateUpdater;  // found on this object at creation
    engine::Ref<GameData> gameData;
    engine::Ref<engine::GameObject> resultBurst;          // plays once each showing
    engine::Ref<MatchAnnouncementUI> matchAnnouncementUI;  // found at creation; hidden while the panel shows

    void Awake() override;

    void DelayedActivateTab();
    void ActivateTab();
    void DeactivateTab();
};

}  // namespace huck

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

class ChampionshipProgressUI;
class EnterNameUI;
class GameData;
class LeagueProgressBar;
class ShopScreenUI;

// The start screen of the match levels: tap to play, the team name field, the shop entry, the
// league bar and the road to the world cup.
class StartScreenUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        StartScreenUI* startScreenUI = nullptr;
        engine::Button* playButton = nullptr;  // unbound: the tap anywhere that starts play
        engine::Button* shopButton = nullptr;  // unbound: the shop entry
        EnterNameUI* enterNameUI = nullptr;    // finds the input by itself unless given one
    };
    // Tap to play over a clear catcher, the road to the world cup, the league bar, the team name field and
    // the shop entry; every part starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { Activate(true); }
    void Hide() override { Activate(false); }

    static constexpr float STAGE_TWO_DELAY_SECONDS = 0.1f;  // game time

    engine::Ref<engine::GameObject> tapToPlayTab;
    engine::Ref<engine::GameObject> enterNameTab;
    engine::Ref<engine::GameObject> leagueProgressBarTab;
    engine::Ref<LeagueProgressBar> leagueProgressBar;
    engine::Ref<ChampionshipProgressUI> championshipProgressUI;
    engine::Ref<ShopScreenUI> shopScreenUI;
    float championshipProgressBarActivationDelay = 1.5f;  // seconds, game time
    engine::Ref<GameData> gameData;                       // found at creation

    void Awake() override;

    void Activate(bool enabled);
    // Sets the league bar's stages to the current league position.
    void ActivationStage2();
};

}  // namespace huck

#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class RoundControl;
class GameData;
class LeagueProgressBar;

// Fills a result panel after a match level for the game state of the point just played: the
// result line, the banner, the main button's label, the choice between the main button and the
// revive offer, and the league bar's timed sequence once a game is decided. Earlier levels leave
// the panel as the scene made it.
class EndScreenGameStateUpdater final : public engine::Component {
public:
    // What a result panel shows at the match levels, on the panel's host with its widgets on `tab`: the
    // result line and the banner at `resultY`, the league bar at `leagueBarY`; all hidden. The panel adds its
    // button.
    static EndScreenGameStateUpdater& Build(engine::Scene& scene, engine::GameObject& host,
                                            engine::Transform& tab, const engine::AnimationLibrary& animations,
                                            float resultY, float leagueBarY);

    engine::Ref<engine::Text> congratsSmileText;
    engine::Ref<engine::GameObject> pointSmile;  // the panel's smiley: with a point's result, not with the bar
    std::string playerPointCongratsText = "You Scored!";
    std::string opponentPointCongratsText = "Opponent Scored!";
    std::string winCongratsText = "Opponent Defeated!";
    std::string loseCongratsText = "You Lost!";
    std::string leagueEndCongratsText = "League Passed!";
    std::string championshipEndCongratsText = "Championship Passed!";
    engine::Ref<engine::GameObject> congratsTab;
    engine::Ref<engine::Text> congratsTabText;
    engine::Ref<engine::Image> congratsTabImage;
    glm::vec4 winColor{0.2f, 0.75f, 0.4f, 1.0f};
    glm::vec4 loseColor{0.9f, 0.25f, 0.25f, 1.0f};
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> buttonReviveObject;  // absent on the level-passed panel
    engine::Ref<engine::GameObject> noThanksObject;      // absent on the level-passed panel
    engine::Ref<engine::Text> buttonText;
    std::string buttonPlayerPointText = "NEXT POINT";
    std::string buttonOpponentPointText = "NEXT POINT";
    std::string buttonWinText = "NEXT GAME";
    std::string buttonLoseText = "RESTART";
    std::string buttonLeagueEndText = "NEXT LEAGUE";
    std::string buttonChampionshipEndText = "NEXT CHAMPIONSHIP";
    engine::Ref<engine::Animator> endScreenAnimator;
    std::string gameEndKey = "LeaguePassed";
    engine::Ref<engine::GameObject> leagueProgressBarObject;
    engine::Ref<LeagueProgressBar> leagueProgressBar;
    float delayForLeagueProgressBarAppearTimer = 1.0f;  // seconds, game time
    float delayForLeagueProgressBarUpdateTimer = 0.5f;  // seconds, game time
    engine::Ref<GameData> gameData;
    engine::Ref<RoundControl> gameCore;  // the round controller

    void Awake() override;

    void UpdateEndScreenWithGameState();
    // true: the revive offer instead of the main button; false: the reverse.
    void ActivateRewardedButton(bool rv);
    void DelayedProgressBarEnable();
    void DelayedProgressBarEnablePartTwo();
    void EnableProgressBar();
    void UpdateProgressBarDelayed();
    void UpdateProgressBar();

private:
    void Banner(const std::string& text, const glm::vec4& tint, const std::string& label);
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class GameData;
class UI_Score;
class FlashUI;
class FeverGainUI;
class MatchAnnouncementUI;

// The screen switcher: one operation per screen of the game, each showing that screen's panels.
class GameUI : public engine::Component {
public:
    static constexpr float TOURNAMENT_CONGRATS_DELAY_SECONDS = 3.0f;  // game time

    engine::Ref<engine::GameObject> tournamentCongrats;  // the championship congratulation after level 10
    engine::Ref<UI_Score> scoreUI;
    engine::Ref<FlashUI> flashUI;
    engine::Ref<FeverGainUI> feverGainUI;
    engine::Ref<MatchAnnouncementUI> matchAnnouncementUI;
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;

    // The screen switching work fills these.
    void AcivateStartScreenUI() {}
    void AcivateInGameUI() {}
    void ActivateLevelPassedUI() {}
    void ActivateGameOverUI() {}

    // Shows the congratulation after 3 s of game time, wherever the player has gone meanwhile.
    void ShowTournamentCongratsDelayed();
    void ShowTournamentCongrats();
    void HideTournamentCongrats();
    // Animates the flag of the side that scored; only at match levels.
    void UpdateScore(bool isPlayerPoint);
};

}  // namespace huck

#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "game/data/RoundControl.hpp"

namespace engine {
class RatePrompt;
}

namespace huck {

class GameData;
class GameUI;
class GameCamera;
class GameInput;

// The round controller: strings together, in a fixed order, the calls that start a round, aim,
// throw, catch, pass or lose a level, revive, restart and move on, and the match score rules that
// run when a point is won or lost. Round state lives in GameData; this keeps only its partners.
//
// Round states, read from the GameData flags (isPlaying, CanAim, isAiming):
//   waiting on the start screen  false any   false
//   holding the disc             true  true  false   touch down -> StartAiming
//   aiming                       true  true  true    touch up -> StartFrisbeeThrow
//   flying                       true  false false   FrisbeeArrived or GameOver
//   level passed                 false true  false   NextLevel / GoToStartScreenNextLevel
//   game over                    false false false   Revive / Restart / GoToStartScreenRestart
// Touch input only acts in the states that allow it (it tests those flags).
class GameCore final : public RoundControl {
public:
    engine::Ref<GameData> gameData;
    engine::Ref<GameUI> gameUI;
    engine::Ref<GameCamera> gameCamera;
    engine::Ref<GameInput> gameInput;
    engine::RatePrompt* ratePrompt = nullptr;  // the process's rate prompt unless the scene sets one

    void Awake() override;
    void Start() override;   // prepares the first round
    void Update() override;  // fever gauge decay

    // Round flow.
    void StartGameCheck();
    void PlayButtonPressed();
    void StartGame();
    void SpawnFrisbee();
    void StartAiming();
    void StartFrisbeeThrow();
    void FrisbeeThrowed() override;
    void RiskyMoment() override;
    void FrisbeeArrived() override;
    void CatchAnim();
    void NextZone();
    void CalculateZone();
    void CheckFeverThrow();
    void CheckLevelPassed();
    void LevelPassed();
    void GameOver() override;
    void ClearVariables();
    void InitLevel();
    void InitLevelGeneral();
    void ClearLevel();
    void ClearLevelRevive();
    void ClearParticles();
    void ResetLevel() override;
    void Restart() override;
    void Reload();
    void NextLevel() override;
    void GoToStartScreen();
    void GoToStartScreenRestart() override;
    void GoToStartScreenNextLevel() override;
    void Revive() override;
    void ChangePlayerName(const std::string& newName);
    void CheckRateUsReady() override;
    void ShowRateUs();
    void StartGameDelayed();
    void UpdateOpponents();
    void RemovePerfectWords();
    void JumpFans();

    // Match score and progression.
    void IncreasePlayerScore();
    void IncreaseOpponentScore();
    void UpdateGameState();
    void AddMoneyIfShould();
    void CheckScore();
    void ResetScore();
    void ProcessUserChampionshipProgress();
    void UpdateOpponentTeamName();
    void UpdateOpponentTeamNameOnce();

    // Opponent outfit changes at level set-up and between matches.
    void CheckShouldUpdateOpponentColor();
    void CheckShouldUpdateOpponentOutfitColor();
    void UpdateOpponentsOutfit();

private:
    // StartGame's steps; a revived round continues its game and does not announce it again.
    void StartRound(bool revived);
    engine::Routine WaitFrameToStartGame(int frames);
    engine::RoutineHandle waitFrameToStartGameRoutine;
};

}  // namespace huck

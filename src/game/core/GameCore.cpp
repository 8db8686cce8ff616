#include "game/core/GameCore.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/sdk/RatePrompt.hpp"
#include "engine/services/Services.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/core/CheatManager.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/ColorsManager.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/PrefabSpawner.hpp"
#include "game/playfield/SlowMotionManager.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Tribune.hpp"
#include "game/publisher/Velkor.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/OpponentOutfit.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/FlashUI.hpp"

namespace huck {

void GameCore::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameUI) gameUI = FindObjectOfType<GameUI>();
    if (!gameCamera) gameCamera = FindObjectOfType<GameCamera>();
    if (!gameInput) gameInput = FindObjectOfType<GameInput>();
    if (!ratePrompt) ratePrompt = &scene().services().ratePrompt();
}

// ---- Scene start and the fever gauge ----

void GameCore::Start() {
    gameData->cheatManager->ProcessCheats();
    ClearVariables();
    CheckScore();
    UpdateGameState();
    InitLevel();
    StartGameCheck();
}

void GameCore::Update() {
    GameData& d = *gameData;
    if (!(d.CanAim && d.isPlaying)) return;
    // The gauge drains by a fixed amount per frame (not per second) while the teammate holds the disc.
    if (d.FeverProgression > 0.0f && d.FeverProgression < 1.0f) {
        d.FeverProgression -= d.FeverDecrement;
    } else if (d.FeverProgression < 0.0f) {
        d.FeverProgression = 0.0f;
    } else if (d.FeverProgression >= 1.0f) {
        d.FeverProgression = 1.0f;
    }
}

// ---- Round set-up ----

void GameCore::ClearVariables() {
    GameData& d = *gameData;
    d.IsLastThrowWasFeverThrow = false;
    d.CurrentZoneIndex = 0;
    d.isAiming = false;
    d.canGetReward = true;
    d.FeverProgression = 0.0f;
    // Up to the first match level every fresh round starts a new game. At the first match level a
    // lost round is forgiven (the opponent's point goes), but a point the player won there stays
    // counted: the game may have been closed on the level-passed panel, before the level moved on.
    if (d.userData.level < d.startScoringFromLevel) {
        d.SetPlayerScore(0);
        d.SetOpponentScore(0);
    } else if (d.userData.level == d.startScoringFromLevel) {
        d.SetOpponentScore(0);
    }
}

void GameCore::InitLevel() {
    gameData->CurrentZoneIndex = gameData->StartZoneIndexCalculated();
    InitLevelGeneral();
}

void GameCore::InitLevelGeneral() {
    GameData& d = *gameData;
    d.cheatManager->ProcessCheats();
    CheckShouldUpdateOpponentColor();
    CheckShouldUpdateOpponentOutfitColor();
    d.colorsManager->UpdateColors();
    d.clothColorManager->UpdateColors();

    engine::GameObject& levelObject =
        scene().Instantiate(d.CurrentLevelPrefab(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    d.currentLevel = levelObject.GetComponent<Level>();

    gameCamera->ResetCameraToStartPosition(d.CurrentStickman()->transform());
    gameCamera->FollowCurrentPlayer();
    UpdateOpponentTeamNameOnce();
}

void GameCore::StartGameCheck() {
    if (gameData->userData.level < gameData->startScoringFromLevel) {
        StartGame();
    } else {
        gameUI->ActivateStartScreenUI();
    }
}

void GameCore::PlayButtonPressed() {
    gameUI->matchAnnouncementUI->ActivateTabMainAnim(true);
    StartGame();
}

void GameCore::StartGame() { StartRound(false); }

void GameCore::StartRound(bool revived) {
    GameData& d = *gameData;
    if (d.isPlaying) return;
    d.isPlaying = true;
    d.CanAim = true;
    d.SetAttempt(UserData::Raised(d.userData.attempt));

    d.velkor->FireRoundStartEvent(d.userData.level, d.userData.attempt);
    d.velkor->StartRoundTimeStamp();
    gameUI->ActivateInGameUI();
    gameInput->ActivateController();
    SpawnFrisbee();
    gameCamera->FollowCurrentPlayer();
    d.currentLevel->ActivateCurrentOpponents();
    d.DistanceFromStartToFinish = d.DistanceFromFrisbeeToFinish();

    // A revived round continues a game already under way, even when taking the opponent's point back
    // made the score 0:0 again: its start was announced and counted when it began.
    const bool firstPointOfAGame = !revived && d.userData.level >= d.startScoringFromLevel &&
                                   d.userData.playerScore == 0 && d.userData.opponentScore == 0;
    if (!firstPointOfAGame) {
        gameUI->matchAnnouncementUI->ActivateTabIdle(true);
        return;
    }
    gameUI->matchAnnouncementUI->ActivateTabMainAnim(true);
    d.velkor->FireSingleEvent("game_start", static_cast<float>(d.userData.gameNumber));
    if (d.userData.currentLeaguePos == 0)
        d.velkor->FireSingleEvent("tournament_start", static_cast<float>(d.userData.tournamentNumber));
}

void GameCore::StartGameDelayed() {
    StopRoutine(waitFrameToStartGameRoutine);
    waitFrameToStartGameRoutine = StartRoutine(WaitFrameToStartGame(2));
}

engine::Routine GameCore::WaitFrameToStartGame(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::EndOfFrame();
    StartGame();
}

void GameCore::SpawnFrisbee() {
    GameData& d = *gameData;
    Stickman* holder = d.CurrentStickman();
    engine::GameObject& disc = scene().Instantiate(d.FrisbeePrefab, holder->transform().position(),
                                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    d.CurrentFrisbee = disc.GetComponent<Frisbee>();
    d.CurrentFrisbee->AttachToStickman(*d.CurrentStickman());
}

// ---- Aim, throw, flight ----

void GameCore::StartAiming() {
    GameData& d = *gameData;
    d.isAiming = true;
    if (!d.CurrentFrisbee) SpawnFrisbee();
    d.CurrentStickman()->AimAnim();
    d.lineManager->StartAiming();
    gameCamera->AimPosition();
    d.slowMotionManager->SlowMotionAiming();
}

void GameCore::StartFrisbeeThrow() {
    GameData& d = *gameData;
    d.slowMotionManager->NormalTime();
    d.isAiming = false;
    if (d.IsFeverThrowReady()) {
        d.lineManager->UpdateLineHammer();
        d.IsLastThrowWasFeverThrow = true;
        gameUI->feverGainUI->GainToOn();
        if (huck::AudioManager* audio = d.AudioManager().Get()) audio->FeverStart();
    }
    // The throw keeps its own copy: the line is cleared right below.
    std::vector<glm::vec3> points = d.lineManager->pointList;
    d.lineXModifier = 0.0f;
    d.lineManager->StopAiming();
    d.CanAim = false;

    const int vertexCount = d.lineManager->vertexCount;
    if (d.IsLastThrowWasFeverThrow) {
        d.slowMotionManager->SlowMotionOnFever();
        d.CurrentStickman()->StartThrowFrisbeeSlow(vertexCount, std::move(points));
        gameCamera->PreThrowFov();
        d.velkor->FireSingleEvent("hammer", static_cast<float>(d.userData.level));
        return;
    }
    if (d.IsFinishThrow()) {
        d.slowMotionManager->SlowMotionOnThrow();
        d.CurrentStickman()->StartThrowFrisbeeSlow(vertexCount, std::move(points));
        gameCamera->PreThrowFov();
        return;
    }
    gameCamera->FollowFrisbeeOrdinar();
    d.CurrentStickman()->StartThrowFrisbee(vertexCount, std::move(points));
}

void GameCore::FrisbeeThrowed() {
    if (huck::AudioManager* audio = gameData->AudioManager().Get())
        gameData->IsLastThrowWasFeverThrow ? audio->HammerThrow() : audio->FrisbeeThrow();
    const bool finishThrow = gameData->IsFinishThrow();
    if (gameData->IsLastThrowWasFeverThrow || finishThrow) gameCamera->FollowFrisbeeFinishThrow();
}

void GameCore::RiskyMoment() {
    // Not clamped here: the gauge may pass 1 until the next frame's clamp.
    gameData->FeverProgression += gameData->FeverIncrementPerRisk;
    if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->RiskyPass();
    gameUI->feverGainUI->PopUpFever();
}

namespace {

// The teammate who receives the disc now in flight.
Stickman* Receiver(GameData& d) {
    return d.IsFeverThrowReady() && d.IsLastThrowWasFeverThrow ? d.FeverThrowNextStickman()
                                                               : d.NextStickman();
}

}  // namespace

void GameCore::CatchAnim() { Receiver(*gameData)->CatchAnim(); }

void GameCore::FrisbeeArrived() {
    GameData& d = *gameData;
    Stickman* receiver = Receiver(d);
    CatchAnim();
    if (huck::AudioManager* audio = d.AudioManager().Get()) audio->FrisbeeCatch();
    d.CurrentFrisbee->AttachToStickman(*receiver);
    NextZone();
    if (d.IsLastThrowWasFeverThrow) {
        gameUI->feverGainUI->OnToGain();
        d.FeverProgression = 0.0f;
    }
    d.CurrentFrisbee->UpdateFeverProgressive();
    d.FeverProgression += d.FeverIncrementPerThrow;
    d.IsLastThrowWasFeverThrow = false;
    CheckFeverThrow();
}

void GameCore::NextZone() {
    GameData& d = *gameData;
    // Both act on the zone that has just been left.
    d.currentLevel->DeactivateCurrentOpponents();
    d.currentLevel->SetOpponentsSad();
    d.CanAim = true;
    CalculateZone();
    CheckLevelPassed();
    gameCamera->FollowCurrentPlayer();
    if (d.CurrentZoneIndex != 0 && !d.isFinish()) d.CurrentStickman()->SmoothRotateForward();
    d.currentLevel->ActivateCurrentOpponents();
}

void GameCore::CalculateZone() {
    GameData& d = *gameData;
    d.CurrentZoneIndex += d.IsLastThrowWasFeverThrow ? d.FeverThrowQuality() : 1;
}

void GameCore::CheckFeverThrow() {
    GameData& d = *gameData;
    if (d.IsFeverThrowReady() && !d.isFinish()) {
        // No touch can start an aim during the automatic throw.
        d.CanAim = false;
        StartFrisbeeThrow();
    }
}

void GameCore::CheckLevelPassed() {
    if (gameData->isPlaying && gameData->isFinish()) LevelPassed();
}

// ---- End of a round ----

void GameCore::LevelPassed() {
    GameData& d = *gameData;
    if (d.userData.level == 5) d.SetColorIndex(UserData::Raised(d.userData.colorIndex));
    if (d.userData.level == d.startScoringFromLevel - 1) gameUI->ShowTournamentCongratsDelayed();
    IncreasePlayerScore();
    UpdateGameState();
    AddMoneyIfShould();
    d.FeverProgression = 0.0f;
    d.currentLevel->DeactivateCurrentOpponents();
    d.velkor->FireRoundEndEvent(d.userData.level, d.userData.attempt, d.velkor->GetRoundSeconds());
    HapticManager::HapticLevelPassed();
    d.audioManager->LevelPassed();
    if (huck::AudioManager* audio = d.AudioManager().Get()) audio->Cheer();
    gameCamera->LevelPassedCam();
    d.prefabSpawner->StopPrefabSpawning();
    d.isPlaying = false;
    d.slowMotionManager->SlowMotionOnThrow();
    gameUI->ActivateLevelPassedUI();
    d.CurrentStickman()->isCelebrating = true;
    d.currentLevel->SetOpponentsSad();
    d.currentLevel->SpawnFireworks();
    gameCamera->LevelPassedCam();
    d.slowMotionManager->NormalTime();
    if (d.CurrentFrisbee) d.CurrentFrisbee->UpdateFever(0.0f);
    JumpFans();
    d.FlushSaves();
}

void GameCore::JumpFans() {
    if (Tribune* tribune = FindObjectOfType<Tribune>()) tribune->StartFansJumping();
}

void GameCore::GameOver() {
    GameData& d = *gameData;
    // Only a round in play can be lost: once a level is passed (or already lost) a late touch, such as
    // an opponent running into the finish teammate who still holds the disc, changes nothing.
    if (!d.isPlaying) return;
    d.FeverProgression = 0.0f;
    IncreaseOpponentScore();
    UpdateGameState();
    d.isPlaying = false;
    d.CanAim = false;
    // A finger still on the screen neither bends nor throws.
    if (gameInput->IsRunning(gameInput->touchHandleCoroutine))
        gameInput->StopRoutine(gameInput->touchHandleCoroutine);
    d.velkor->FireRoundFailEvent(d.userData.level, d.userData.attempt, d.velkor->GetRoundSeconds());
    HapticManager::HapticGameOver();
    if (huck::AudioManager* audio = d.AudioManager().Get()) audio->GameOver();
    d.prefabSpawner->StopPrefabSpawning();
    gameUI->ActivateGameOverUI();
    d.currentLevel->DeactivateCurrentOpponents();
    d.currentLevel->VictoryForOpponents();
    if (Stickman* holder = d.CurrentStickman()) holder->Lose();
    if (Stickman* next = d.NextStickman()) next->Lose();
    d.lineManager->StopAiming();
    gameCamera->StopMovingCoroutines();
    // A round may be ended with no disc in play (one revived and not yet thrown from).
    if (d.CurrentFrisbee) d.CurrentFrisbee->UpdateFever(0.0f);
    d.FlushSaves();
}

// ---- Clearing and moving on ----

namespace {

// Hides the object at once (it stops updating and drops its routines) and removes it at the end of
// the frame, so a level built right after it never shares a frame with it.
void Remove(engine::Scene& scene, engine::GameObject& object) {
    object.SetActive(false);
    scene.Destroy(object);
}

}  // namespace

void GameCore::ClearLevelRevive() {
    GameData& d = *gameData;
    if (d.CurrentFrisbee) Remove(scene(), d.CurrentFrisbee->gameObject());
    d.CurrentFrisbee = nullptr;
    if (Level* level = d.currentLevel.Get()) {
        level->HandOnEnvironment();
        Remove(scene(), level->gameObject());
    }
    d.currentLevel = nullptr;
    ClearParticles();
}

void GameCore::ClearLevel() {
    ClearLevelRevive();
    ClearVariables();
}

void GameCore::ClearParticles() {
    if (!gameData->particleParent) return;
    const auto children = gameData->particleParent->transform().children();
    for (engine::Transform* child : children) Remove(scene(), child->gameObject());
}

void GameCore::RemovePerfectWords() {
    for (auto& word : gameData->CurrentPerfectWords)
        if (word) scene().Destroy(*word);
    gameData->CurrentPerfectWords.clear();
}

void GameCore::ResetLevel() {
    // Forced values come first, as on the first frame, so that the fresh round's score clearing, the
    // game closing and the start zone all read the forced level rather than the one just left.
    gameData->cheatManager->ProcessCheats();
    ClearLevel();
    CheckScore();
    InitLevel();
    gameUI->flashUI->Flash();
}

void GameCore::Restart() {
    ResetLevel();
    StartGame();
}

void GameCore::Reload() { Restart(); }

void GameCore::NextLevel() {
    gameData->SetLevel(UserData::Raised(gameData->userData.level));
    gameData->slowMotionManager->NormalTime();
    ResetLevel();
    StartGame();
}

void GameCore::GoToStartScreen() {
    gameUI->HideTournamentCongrats();
    gameData->slowMotionManager->NormalTime();
    ResetLevel();
    StartGameCheck();
}

void GameCore::GoToStartScreenRestart() { GoToStartScreen(); }

void GameCore::GoToStartScreenNextLevel() {
    gameData->SetLevel(UserData::Raised(gameData->userData.level));
    GoToStartScreen();
}

void GameCore::Revive() {
    GameData& d = *gameData;
    gameUI->flashUI->BlackFlash();
    // The opponent's point of the lost round is taken back (below the match levels none was counted).
    if (d.IsLevelWithScore()) d.SetOpponentScore(d.userData.opponentScore - 1);
    gameUI->scoreUI->UpdateFlags();
    ClearLevelRevive();
    // The revived round starts with an empty gauge, so its first throw is never a fever throw, even
    // when the lost throw was one (it would otherwise skip zones with an empty gauge) or when the lost
    // round's disc, bouncing in and out of risk zones after the loss, filled it again.
    d.FeverProgression = 0.0f;
    d.IsLastThrowWasFeverThrow = false;
    InitLevelGeneral();
    gameUI->flashUI->Flash();
    StartRound(true);
}

void GameCore::ChangePlayerName(const std::string& newName) {
    gameData->SetPlayerTeamName(newName);
    gameUI->scoreUI->UpdateFlags();
}

void GameCore::CheckRateUsReady() {
    const auto& u = gameData->userData;
    const ChampionshipManager& cm = *gameData->championshipManager;
    const int finalLeague = cm.CurrentChampionship().FinalLeague();
    const int lastPos = static_cast<int>(gameData->DotsStack.size()) - 1;

    const bool firstGameOfCareer =
        u.currentLeaguePos == 0 && u.currentLeagueIndex == 0 && u.currentChampionshipIndex == 0;
    const bool lastGameOfFirstLeague = u.currentLeaguePos == lastPos &&
                                       u.currentLeagueIndex + 1 <= finalLeague && u.currentLeagueIndex == 0 &&
                                       u.currentChampionshipIndex == 0;
    const bool finalOfThirdLeague = u.currentLeaguePos == lastPos && u.currentLeagueIndex + 1 > finalLeague &&
                                    u.currentChampionshipIndex + 1 < cm.FinalChampionship() &&
                                    u.currentLeagueIndex == 2;
    if (firstGameOfCareer || lastGameOfFirstLeague || finalOfThirdLeague) ShowRateUs();
}

void GameCore::ShowRateUs() {
    // The prompt decides on its own whether it may appear; Show tells whether its conditions held.
    if (ratePrompt->Show()) gameData->velkor->FireSingleEvent("rate_us_shown");
}

void GameCore::UpdateOpponents() {
    UpdateOpponentTeamName();
    UpdateOpponentsOutfit();
}

void GameCore::CheckShouldUpdateOpponentColor() { OpponentOutfit::CheckShouldUpdateOpponentColor(*gameData); }

void GameCore::CheckShouldUpdateOpponentOutfitColor() {
    OpponentOutfit::CheckShouldUpdateOpponentOutfitColor(*gameData);
}

void GameCore::UpdateOpponentsOutfit() { OpponentOutfit::UpdateOpponentsOutfit(*gameData); }

// ---- Match score ----

void GameCore::IncreasePlayerScore() {
    GameData& d = *gameData;
    if (d.userData.level < d.startScoringFromLevel) return;
    d.SetPlayerScore(UserData::Raised(d.userData.playerScore));
    d.GameState = GameState::PlayerScored;
    gameUI->UpdateScore(true);
}

void GameCore::IncreaseOpponentScore() {
    GameData& d = *gameData;
    if (d.userData.level < d.startScoringFromLevel) return;
    d.SetOpponentScore(UserData::Raised(d.userData.opponentScore));
    d.GameState = GameState::OpponentScored;
    gameUI->UpdateScore(false);
}

void GameCore::UpdateGameState() {
    GameData& d = *gameData;
    const auto& u = d.userData;
    const ChampionshipManager& cm = *d.championshipManager;
    const int finalPos = cm.CurrentLeague().FinalLeaguePos();
    const int maxScore = d.CurrentMaxScore();
    auto& velkor = *d.velkor;

    if (u.currentLeaguePos < finalPos || d.GameState != GameState::PlayerScored) {
        if (u.playerScore >= maxScore) {
            velkor.FireSingleEvent("game_end", static_cast<float>(u.gameNumber));
            d.GameState = GameState::GameWin;
        } else if (u.opponentScore >= maxScore) {
            velkor.FireSingleEvent("game_fail", static_cast<float>(u.gameNumber));
            velkor.FireSingleEvent("tournament_fail", static_cast<float>(u.tournamentNumber));
            d.GameState = GameState::GameLose;
        }
        return;
    }
    // The final game of a league, and the point went to the player.
    if (u.playerScore < maxScore) return;
    velkor.FireSingleEvent("game_end", static_cast<float>(u.gameNumber));
    velkor.FireSingleEvent("tournament_end", static_cast<float>(u.tournamentNumber));
    d.GameState = GameState::LeagueWin;
    if (u.currentLeagueIndex >= cm.CurrentChampionship().FinalLeague())
        d.GameState = GameState::ChampionshipWin;
}

void GameCore::AddMoneyIfShould() {
    GameData& d = *gameData;
    if (!IsGameWon(d.GameState)) return;
    // Still the position of the game just won: the league moves on at the next fresh round.
    const std::vector<int>& money = d.championshipManager->CurrentLeague().MoneyForAGame;
    const int pos = d.userData.currentLeaguePos;
    if (pos < 0 || pos >= static_cast<int>(money.size())) return;
    d.SetMoney(UserData::Raised(d.userData.money, money[static_cast<std::size_t>(pos)]));
    if (huck::AudioManager* audio = d.AudioManager().Get(); audio && money[static_cast<std::size_t>(pos)] > 0) audio->Coin();
}

void GameCore::CheckScore() {
    GameData& d = *gameData;
    const int maxScore = d.CurrentMaxScore();
    if (d.userData.playerScore >= maxScore) {
        ResetScore();
        ProcessUserChampionshipProgress();
        UpdateOpponentTeamName();
        UpdateOpponentsOutfit();
    } else if (d.userData.opponentScore >= maxScore) {
        // A lost game sends the player back to the first game of the same league.
        UpdateOpponentTeamName();
        UpdateOpponentsOutfit();
        ResetScore();
        d.SetCurrentLeaguePos(0);
    }
}

void GameCore::ResetScore() {
    gameData->SetPlayerScore(0);
    gameData->SetOpponentScore(0);
}

void GameCore::ProcessUserChampionshipProgress() {
    GameData& d = *gameData;
    const auto& u = d.userData;
    d.SetGameNumber(UserData::Raised(u.gameNumber));
    d.SetCurrentLeaguePos(u.currentLeaguePos + 1);
    if (u.currentLeaguePos >= static_cast<int>(d.DotsStack.size())) {
        d.SetCurrentLeaguePos(0);
        d.SetCurrentLeagueIndex(UserData::Raised(u.currentLeagueIndex));
        const ChampionshipManager& cm = *d.championshipManager;
        if (u.currentLeagueIndex > cm.CurrentChampionship().FinalLeague()) {
            d.SetTournamentNumber(UserData::Raised(u.tournamentNumber));
            d.SetCurrentLeagueIndex(0);
            d.SetCurrentChampionshipIndex(UserData::Raised(u.currentChampionshipIndex));
            if (u.currentChampionshipIndex >= cm.FinalChampionship()) d.SetCurrentChampionshipIndex(0);
        }
    }
    d.SetColorIndex(UserData::Raised(u.colorIndex));
}

void GameCore::UpdateOpponentTeamName() {
    GameData& d = *gameData;
    const std::vector<std::string>& names = d.championshipManager->CurrentChampionship().OpponentTeamsNames;
    const auto it = std::find(names.begin(), names.end(), d.userData.opponentTeamName);
    const std::size_t next =
        it == names.end() ? 0 : (static_cast<std::size_t>(it - names.begin()) + 1) % names.size();
    d.SetOpponentTeamName(names[next]);
}

void GameCore::UpdateOpponentTeamNameOnce() {
    GameData& d = *gameData;
    const std::vector<std::string>& names = d.championshipManager->CurrentChampionship().OpponentTeamsNames;
    if (std::find(names.begin(), names.end(), d.userData.opponentTeamName) == names.end())
        d.SetOpponentTeamName(names.front());
}

}  // namespace huck

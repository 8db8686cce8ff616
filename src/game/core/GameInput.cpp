/*
 * Runs the touch side of play and answers the on-screen buttons. While the controller is active,
 * one routine polls the pointer each frame and takes a touch from aim to throw: GameCore starts
 * the aim, the drag writes the bend into GameData, and the lift goes back to GameCore. The button
 * handlers mostly pass the press on to GameCore, GameUI or the ads manager. Awake must have found
 * these partners first, as GameCore, GameUI and GameData are used without a null check.
 */
#include "game/core/GameInput.hpp"

#include <utility>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/core/DragCurve.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/publisher/Velkor.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/settings/SettingsUI.hpp"

namespace huck {

void GameInput::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<GameCore>();
    if (!gameUI) gameUI = FindObjectOfType<GameUI>();
    if (!gameCamera) gameCamera = FindObjectOfType<GameCamera>();
}

// Stopping the old routine first keeps a single loop polling. With two, one touch down could start
// the aim twice and one lift could throw twice.
void GameInput::ActivateController() {
    if (IsRunning(touchHandleCoroutine)) StopRoutine(touchHandleCoroutine);
    touchHandleCoroutine = StartRoutine(TouchHandle());
}

void GameInput::DeactivateController() {
    if (!IsRunning(touchHandleCoroutine)) return;
    const engine::RoutineHandle kept = touchHandleCoroutine;
    StopRoutine(touchHandleCoroutine);
    touchHandleCoroutine = kept;  // the handle is kept; it names a routine that no longer runs
}

glm::vec3 GameInput::GetMousePositionOnScreen() const {
    const glm::vec2 p = Input().pointerPosition();
    return {p.x, p.y, 0.0f};
}

// Down, drag and lift are tested in this order within a frame, so a drag seen together with the
// lift is applied before the throw. The flags are read afresh in each test because GameCore may
// change them in between.
engine::Routine GameInput::TouchHandle() {
    for (;;) {
        const engine::Input& input = Input();
        GameData& d = *gameData;
        if (input.GetPointerDown() && d.isPlaying && d.CanAim) {
            fingerCurrentPosition = GetMousePositionOnScreen();
            fingerStartPosition = fingerCurrentPosition;
            gameCore->StartAiming();
        }
        if (input.GetPointer() && d.isPlaying && d.isAiming) ProcessTouch();
        if (input.GetPointerUp() && d.isPlaying && d.isAiming) gameCore->StartFrisbeeThrow();
        co_await engine::NextFrame();
    }
}

void GameInput::ProcessTouch() {
    const glm::vec3 p = GetMousePositionOnScreen();
    fingerCurrentPosition = p;
    const float dx = fingerStartPosition.x - p.x;  // positive when the finger moved left
    // The direction is applied after softening: from x 300 to 200, dx is 100 and the sign factor
    // 1; from 300 to 400, dx is -100 and the factor -1. Vertical movement has no effect.
    const float s = DragCurve::Soften(dx, limit, modifier);
    gameData->lineXModifier = s * (dx >= 0.0f ? 1.0f : -1.0f) * LerpedInputModifier();
}

// Interpolates by the distance between the two teammates as a share of maxDistanceBetweenBoys.
// With the default values, 15 units give t = 0.5 and a factor of 0.0875. A missing teammate counts
// as distance 0, which gives 0.12.
float GameInput::LerpedInputModifier() const {
    GameData& d = *gameData;
    const Stickman* current = d.CurrentStickman();
    const Stickman* next = d.NextStickman();
    const float distance =
        current && next ? glm::distance(current->transform().position(), next->transform().position()) : 0.0f;
    const float t = maxDistanceBetweenBoys > 0.0f ? std::clamp(distance / maxDistanceBetweenBoys, 0.0f, 1.0f) : 1.0f;
    return glm::mix(inputMagnitudeModifierMax, inputMagnitudeModifierMin, t);
}

// Without an ads manager the request is dropped, and nothing here moves the game on in its place.
void GameInput::Route(InterstitialFor key) {
    if (huck::AdsManager* ads = gameData->AdsManager().Get()) ads->ShowInterstitial(key);
}

void GameInput::TapSound() {
    if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->Tap();
}

void GameInput::Event(const char* name) {
    if (gameData->velkor) gameData->velkor->FireSingleEvent(name);
}

void GameInput::PlayButtonPressed() {
    gameCore->PlayButtonPressed();
    HapticManager::HapticTap();
}

void GameInput::TryTournament() {
    gameCore->UpdateOpponentsOutfit();
    Route(InterstitialFor::NextLevel);
    HapticManager::HapticTap();
}

void GameInput::RestartButtonPressed() {
    TapSound();
    const GameData& d = *gameData;
    const bool lostMatch = d.userData.level >= d.startScoringFromLevel && d.GameState == GameState::GameLose;
    Route(lostMatch ? InterstitialFor::Restart : InterstitialFor::RestartInstantStart);
    HapticManager::HapticTap();
}

void GameInput::DefendButtonPressed() {
    TapSound();
    Event("buttonDefend");
    HapticManager::HapticTap();
    if (huck::AdsManager* ads = gameData->AdsManager().Get()) ads->ShowRewardedFor(RewardFor::Revive);
}

// RestartButtonPressed brings the tap sound and the haptic, so they are not repeated here.
void GameInput::DefendNoButtonPressed() {
    Event("buttonDefendNo");
    RestartButtonPressed();
}

void GameInput::NextLevelButtonPressed() {
    TapSound();
    HapticManager::HapticTap();
    GameData& d = *gameData;
    // The flag is cleared before the reward screen opens, so the next call, such as the one from
    // Reward10NoButtonPressed, goes on to the routing instead of opening the screen again.
    if (d.CanGetReward()) {
        d.SetCanGetReward(false);
        gameUI->ActivateRewardScreen();
        return;
    }
    // From the first scoring level on, a LeagueWin asks for NextLevel, while a GameWin or a single
    // point asks for NextLevelInstantStart, as does any result on an earlier level.
    const bool endOfLeague = d.GameState == GameState::LeagueWin || d.GameState == GameState::ChampionshipWin;
    Route(d.userData.level < d.startScoringFromLevel || !endOfLeague ? InterstitialFor::NextLevelInstantStart
                                                                     : InterstitialFor::NextLevel);
}

// The setting flips first, so the button update and the tap sound already run under the new value.
void GameInput::SoundButtonPressed() {
    gameData->SetSound(!gameData->Sound());
    if (gameUI->settingsUI) gameUI->settingsUI->UpdateSoundButton();
    TapSound();
    HapticManager::HapticTap();
}

void GameInput::VibrationButtonPressed() {
    gameData->SetVibration(!gameData->Vibration());
    if (gameUI->settingsUI) gameUI->settingsUI->UpdateVibrationButton();
    TapSound();
    HapticManager::HapticTap();  // felt only when vibration has just been switched on
}

void GameInput::ChangePlayerTeamName(const std::string& newName) {
    if (newName.empty()) return;
    gameCore->ChangePlayerName(newName);
    HapticManager::HapticTap();
}

void GameInput::ShopButtonPressed() {
    shopOpenedFromReward_ = false;
    Event("buttonStore");
    gameUI->ActivateShopScreenUI();
    HapticManager::HapticTap();
}

void GameInput::CloseShopButtonPressed() {
    if (gameData->LockShop) return;
    gameUI->ActivateStartScreenUI();
    // The exchange reads the mark and resets it in one step, so a rewarded visit counts for one
    // closing only.
    Route(std::exchange(shopOpenedFromReward_, false) ? InterstitialFor::NextLevel : InterstitialFor::OutOfShop);
    HapticManager::HapticTap();
}

void GameInput::RewardShopOpen() {
    shopOpenedFromReward_ = true;
    gameUI->ActivateShopScreenUIRewarded();
    HapticManager::HapticTap();
}

void GameInput::RewardSectionProgressButtonPressed() {
    Event("button10");
    if (huck::AdsManager* ads = gameData->AdsManager().Get()) ads->ShowRewardedFor(RewardFor::SectionProgress);
    HapticManager::HapticTap();
}

void GameInput::Reward10NoButtonPressed() {
    Event("button10No");
    NextLevelButtonPressed();
}

void GameInput::SettingsButtonPressed() {
    HapticManager::HapticTap();
    if (gameUI->settingsUI) gameUI->settingsUI->ShowSettings();
}

}  // namespace huck

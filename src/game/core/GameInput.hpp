#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "game/ads/InterstitialFor.hpp"
#include "game/ads/RewardFor.hpp"
#include "game/ui/TeamNameInput.hpp"

namespace huck {

class GameCamera;
class GameCore;
class GameData;
class GameUI;

// Turns the finger on the screen into the aim and the throw: touching down starts the aim, the
// sideways drag since the touch bends it (GameData.lineXModifier), lifting throws. Also holds the
// handlers of the on-screen buttons.
class GameInput final : public TeamNameInput {
public:
    glm::vec3 fingerCurrentPosition{0.0f};  // pixels, (x, y, 0)
    glm::vec3 fingerStartPosition{0.0f};    // pixels, (x, y, 0): where the current aim touched down
    float inputMagnitudeModifierMin = 0.055f;  // bend factor from maxDistanceBetweenBoys apart on
    float inputMagnitudeModifierMax = 0.12f;   // bend factor for teammates at the same place
    float maxDistanceBetweenBoys = 30.0f;      // world units
    engine::RoutineHandle touchHandleCoroutine;
    engine::Ref<GameData> gameData;
    engine::Ref<GameCore> gameCore;
    engine::Ref<GameUI> gameUI;
    engine::Ref<GameCamera> gameCamera;
    float modifier = 5.0f;  // scale of the drag in the softening curve
    float limit = 500.0f;   // upper bound of the softened drag

    void Awake() override;

    // Replaces the running touch routine with a fresh one.
    void ActivateController();
    void DeactivateController();
    glm::vec3 GetMousePositionOnScreen() const;
    // One drag step: the softened, scaled sideways drag becomes lineXModifier.
    void ProcessTouch();
    // The bend factor for the current pair of teammates: stronger for close ones.
    float LerpedInputModifier() const;

    // Handlers of the on-screen controls. The level-ending ones never change the level
    // themselves: they ask the after-level routing (AdsManager.ShowInterstitial).
    void PlayButtonPressed();
    void TryTournament();
    void RestartButtonPressed();
    void DefendButtonPressed();
    void DefendNoButtonPressed();
    void NextLevelButtonPressed();
    void SoundButtonPressed();
    void VibrationButtonPressed();
    // Called by the team name field on every change; an empty name changes nothing.
    void ChangePlayerTeamName(const std::string& newName) override;
    void ShopButtonPressed();
    // Back to the start screen. A shop opened from the reward screen leads to the next level's start
    // screen, as the reward screen's own continue would: the level just passed is not played again.
    void CloseShopButtonPressed();
    void RewardShopOpen();
    void RewardSectionProgressButtonPressed();
    void Reward10NoButtonPressed();
    void SettingsButtonPressed();

private:
    bool shopOpenedFromReward_ = false;

    engine::Routine TouchHandle();
    void Route(InterstitialFor key);
    void TapSound();
    void Event(const char* name);
};

}  // namespace huck

/*
 * Turns the opponent's flags into calls on the Stickman found in Awake. Activate starts the chosen
 * movement, while Deactivate and SetSad stop it before the figure reacts to the result.
 */
#include "game/playfield/Opponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

void Opponent::Awake() {
    gameData = FindObjectOfType<GameData>();
    stickman = GetComponent<huck::Stickman>();
    if (stickman) stickman->isOpponent = true;
}

void Opponent::Activate() {
    // Each retry runs Activate from the top, so the flags are read when the figure is there, not
    // when the first call was made.
    if (!stickman) {
        // The figure may still be on its way; try again shortly.
        Invoke(&Opponent::Activate, ACTIVATE_RETRY_SECONDS);
        return;
    }
    if (isRunner) {
        // A null thrower is passed on when there is no game data or current figure.
        huck::Stickman* thrower = gameData ? gameData->CurrentStickman() : nullptr;
        stickman->SetReadyToRun(thrower ? &thrower->transform() : nullptr);
    } else if (isSideStepRight) {
        stickman->SideStepRight();
    } else if (isSideStepLeft) {
        stickman->SideStepLeft();
    }
}

void Opponent::Deactivate() {
    if (!stickman) return;
    stickman->StopRunning();
    if (isSideStepRight || isSideStepLeft) stickman->IdleAnim();
    stickman->CheckVictory();
}

void Opponent::SetSad() {
    if (!stickman) return;
    stickman->StopRunning();
    stickman->Lose();
}

void Opponent::Victory() {
    if (stickman) stickman->Victory();
}

}  // namespace huck

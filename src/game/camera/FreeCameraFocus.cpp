/*
 * Copies the position of the current stickman onto this object at each update, leaving rotation
 * alone; without game data, a level or a stickman the last position stays.
 */
#include "game/camera/FreeCameraFocus.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

void FreeCameraFocus::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void FreeCameraFocus::Update() {
    if (!gameData || !gameData->currentLevel) return;
    if (Stickman* holder = gameData->CurrentStickman())
        transform().SetPosition(holder->transform().position());
}

}  // namespace huck

/*
 * Gathers the opponents below opponentsParent when the zone wakes, then passes zone-wide orders on
 * to them in list order. The list is a snapshot, so an opponent added later is reached after
 * another FindOpponents call.
 */
#include "game/playfield/Zone.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Opponent.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

void Zone::Awake() {
    gameData = FindObjectOfType<GameData>();
    FindOpponents();
}

void Zone::FindOpponents() {
    // Emptied before the parent test, so a zone without a parent keeps no stale entries.
    Opponents.clear();
    if (!opponentsParent) return;
    for (Opponent* o : opponentsParent->gameObject().GetComponentsInChildren<Opponent>())
        Opponents.emplace_back(o);
}

// Each walk skips opponents whose figure has gone.
void Zone::ActivateOpponents() {
    for (auto& o : Opponents)
        if (o) o->Activate();
}

void Zone::DeactivateOpponents() {
    for (auto& o : Opponents)
        if (o) o->Deactivate();
}

void Zone::SetOpponentsSad() {
    for (auto& o : Opponents)
        if (o) o->SetSad();
}

void Zone::VictoryForOpponents() {
    for (auto& o : Opponents)
        if (o) o->Victory();
}

}  // namespace huck

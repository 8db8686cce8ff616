// The data hub's values derived from the level in play: they read the level, its zones and the
// figures, which sit above the hub, so they are defined here beside them.
#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Zone.hpp"

namespace huck {
namespace {

// Missing objects give 0, the same result as two objects at one spot, so a caller that must tell
// these apart has to check its objects first.
float DistanceBetween(const engine::Component* a, const engine::Component* b) {
    if (!a || !b) return 0.0f;
    return glm::distance(a->transform().position(), b->transform().position());
}

}  // namespace

// Not const, because each call also stores what it finds in currentStickman. Without a level or a
// current zone it stores and returns null.
huck::Stickman* GameData::CurrentStickman() {
    huck::Zone* zone = currentLevel ? currentLevel->CurrentZone() : nullptr;
    currentStickman = zone ? zone->Stickman() : nullptr;
    return currentStickman.Get();
}

huck::Stickman* GameData::NextStickman() const {
    huck::Zone* zone = currentLevel ? currentLevel->NextZone() : nullptr;
    return zone ? zone->Stickman() : nullptr;
}


// A fever throw passes over zones: at index 2 with a quality of 3 the receiver is the teammate of
// zone 5. Past the last zone ZoneAt gives null, and so does this.
huck::Stickman* GameData::FeverThrowNextStickman() const {
    huck::Zone* zone = currentLevel ? currentLevel->ZoneAt(CurrentZoneIndex + FeverThrowQuality()) : nullptr;
    return zone ? zone->Stickman() : nullptr;
}



// An ordinary throw is the finishing one when the very next zone is the last: with 5 zones, at
// index 3. The fever state is asked for before the level is checked, so that call is made even
// with no level loaded.
bool GameData::IsFinishThrow() {
    const bool fever = IsFeverThrowReady();
    if (!currentLevel) return false;
    huck::Zone* finish = currentLevel->FinishZone();
    if (!finish) return false;
    // A fever throw is judged by the teammate it would reach, not by the next zone.
    if (fever) return FeverThrowNextStickman() == finish->Stickman();
    return currentLevel->ZoneAt(CurrentZoneIndex + 1) == finish;
}

bool GameData::isFinish() const {
    if (!currentLevel) return false;
    huck::Zone* finish = currentLevel->FinishZone();
    return finish && currentLevel->ZoneAt(CurrentZoneIndex) == finish;
}

float GameData::DistanceFromFrisbeeToFinish() const {
    huck::Zone* finish = currentLevel ? currentLevel->FinishZone() : nullptr;
    return DistanceBetween(finish ? finish->Stickman() : nullptr, CurrentFrisbee.Get());
}

// Finds the thrower through ZoneAt, since CurrentStickman() writes to currentStickman and cannot
// be called from a const method.
float GameData::DistanceFromCurrentStickmanToFeverNextStickman() const {
    huck::Zone* zone = currentLevel ? currentLevel->ZoneAt(CurrentZoneIndex) : nullptr;
    return DistanceBetween(zone ? zone->Stickman() : nullptr, FeverThrowNextStickman());
}

float GameData::DistanceFromFrisbeeToFeverNextStickman() const {
    return DistanceBetween(CurrentFrisbee.Get(), FeverThrowNextStickman());
}

// With a start distance of 100 and 25 left to fly, the result is 1 - 25 / 100 = 0.75. Nothing
// clamps it: a frisbee 120 away from the finish gives -0.2. The value is also kept in
// levelProgress.
float GameData::LevelProgress() {
    // Before a round has measured its length there is no progress to show.
    levelProgress = DistanceFromStartToFinish > 0.0f
                        ? 1.0f - DistanceFromFrisbeeToFinish() / DistanceFromStartToFinish
                        : 0.0f;
    return levelProgress;
}

}  // namespace huck

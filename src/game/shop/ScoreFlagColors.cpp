/*
 * Gives the score flags their colours by asking the colour manager anew on each call; Awake
 * searches the scene for a manager only if none was set.
 */
#include "game/shop/ScoreFlagColors.hpp"

#include "engine/core/Scene.hpp"
#include "game/shop/ClothColorManager.hpp"

namespace huck {

void ScoreFlagColors::Awake() {
    if (!clothColorManager) clothColorManager = FindObjectOfType<ClothColorManager>();
}

// With no manager, both getters return a default FlagColors.
FlagColors ScoreFlagColors::PlayerFlagColors() const {
    if (!clothColorManager) return {};
    return {clothColorManager->PlayerFlagColor(), clothColorManager->PlayerFlagTextColor()};
}

FlagColors ScoreFlagColors::OpponentFlagColors() const {
    if (!clothColorManager) return {};
    return {clothColorManager->OpponentFlagColor(), clothColorManager->OpponentFlagTextColor()};
}

}  // namespace huck

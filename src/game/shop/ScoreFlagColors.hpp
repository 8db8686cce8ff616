#pragma once
#include "engine/core/Object.hpp"
#include "game/data/TeamFlagColors.hpp"

namespace huck {

class ClothColorManager;

// Each side's score flag colours from the outfit colour records, as the colour manager reads them:
// the player's from the player list at the player's body colour, the opponent's from the opponent
// list at the opponent's body colour.
class ScoreFlagColors final : public TeamFlagColors {
public:
    engine::Ref<ClothColorManager> clothColorManager;  // found at creation

    void Awake() override;

    FlagColors PlayerFlagColors() const override;
    FlagColors OpponentFlagColors() const override;
};

}  // namespace huck

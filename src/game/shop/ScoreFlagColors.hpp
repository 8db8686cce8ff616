#pragma once
#include <vector>

#include "engine/core/Object.hpp"
#include "game/data/TeamFlagColors.hpp"
#include "game/shop/ColorContainer.hpp"

namespace huck {

class ClothColorManager;
class GameData;

// Each side's score flag colours from the outfit colour records: the player's from the player list at
// the player's body colour, the opponent's from the opponent list at the opponent's body colour.
class ScoreFlagColors final : public TeamFlagColors {
public:
    engine::Ref<GameData> gameData;                   // found at creation
    engine::Ref<ClothColorManager> clothColorManager;  // found at creation

    void Awake() override;

    FlagColors PlayerFlagColors() const override;
    FlagColors OpponentFlagColors() const override;

    // The record at `bodyIndex` of `list` (an index out of the list's range reads the first record; an
    // empty list gives white on white).
    static FlagColors At(const std::vector<ColorContainer>& list, int bodyIndex);
};

}  // namespace huck

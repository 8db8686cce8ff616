#include "game/shop/ScoreFlagColors.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/ClothingState.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ClothColorManager.hpp"

namespace huck {

namespace {
int BodyIndex(const std::shared_ptr<ClothingState>& outfit) {
    return outfit && outfit->Body ? outfit->Body->ItemIndex : 0;
}
}  // namespace

void ScoreFlagColors::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!clothColorManager) clothColorManager = FindObjectOfType<ClothColorManager>();
}

FlagColors ScoreFlagColors::At(const std::vector<ColorContainer>& list, int bodyIndex) {
    if (list.empty()) return {};
    const std::size_t i =
        bodyIndex >= 0 && static_cast<std::size_t>(bodyIndex) < list.size() ? static_cast<std::size_t>(bodyIndex) : 0;
    return {list[i].flagColor, list[i].flagTextColor};
}

FlagColors ScoreFlagColors::PlayerFlagColors() const {
    if (!clothColorManager || !gameData) return {};
    return At(clothColorManager->colorContainers, BodyIndex(gameData->UserClothingState()));
}

FlagColors ScoreFlagColors::OpponentFlagColors() const {
    if (!clothColorManager || !gameData) return {};
    return At(clothColorManager->opponentColorContainers, BodyIndex(gameData->OpponentClothingState()));
}

}  // namespace huck

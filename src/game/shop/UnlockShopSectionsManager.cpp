#include "game/shop/UnlockShopSectionsManager.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void UnlockShopSectionsManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

int UnlockShopSectionsManager::NextUnlockingSection() const {
    for (std::size_t i = 0; i < clothingSections.size(); ++i)
        if (!clothingSections[i] || !clothingSections[i]->UnlockedState) return static_cast<int>(i);
    return static_cast<int>(clothingSections.size());
}

void UnlockShopSectionsManager::ProcessSections() {
    if (!gameData) return;
    auto append = [](std::vector<std::shared_ptr<ClothingItem>>& list,
                     const std::shared_ptr<ClothingState>& state) {
        if (!state) return;
        for (const auto& slot :
             {state->Body, state->Shorts, state->TShirt, state->Boots, state->Cap, state->Gloves})
            list.push_back(slot);
    };
    append(clothingSections, gameData->userData.clothingState);
    append(OpponentClothing, gameData->userData.opponentClothingState);
}

// The data hub's reward test, defined here beside the section manager it asks.
bool GameData::CanGetReward() const {
    return canGetReward && unlockShopSectionsManager && unlockShopSectionsManager->CanUnlockSections() &&
           huck::IsGameWon(GameState);
}

}  // namespace huck

/*
 * Keeps the outfit sections in unlock order and moves the player through them. ProcessSections
 * must have filled the lists before the other calls can find a section. Progress builds up through
 * AddProgressIncrement; once that returns true, UnlockNextSection opens the section and
 * UnlockRandomItem can give an item in it.
 */
#include "game/shop/UnlockShopSectionsManager.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void UnlockShopSectionsManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

int UnlockShopSectionsManager::NextUnlockingSection() const {
    // An empty slot counts as locked, so the search stops there too.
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
    // Slots are appended to what the lists already hold, in the order that gives each section its
    // number.
    append(clothingSections, gameData->userData.clothingState);
    append(OpponentClothing, gameData->userData.opponentClothingState);
}

bool UnlockShopSectionsManager::AddProgressIncrement() {
    if (!gameData) return false;
    // With 10 needed, each call adds 0.1. Reaching 1 opens nothing by itself; the caller follows
    // up with UnlockNextSection.
    gameData->SetSectionUnlockProgress(gameData->SectionUnlockProgress() + ProgressIncrement());
    return gameData->SectionUnlockProgress() >= 1.0f;
}

void UnlockShopSectionsManager::UnlockNextSection() {
    if (!gameData) return;
    // The reset happens even when every section is already open, in which case nothing else
    // changes.
    gameData->SetSectionUnlockProgress(0.0f);
    const int next = NextUnlockingSection();
    if (next < static_cast<int>(clothingSections.size()) && clothingSections[static_cast<std::size_t>(next)])
        clothingSections[static_cast<std::size_t>(next)]->UnlockedState = true;
}

int UnlockShopSectionsManager::UnlockRandomItem(int section) {
    if (!gameData || section < 0 || section >= static_cast<int>(clothingSections.size())) return -1;
    ClothingItem* slot = clothingSections[static_cast<std::size_t>(section)].get();
    if (!slot) return -1;
    std::vector<int> locked;
    const int items = std::min(itemsPerSection, static_cast<int>(slot->UnlockedItemIndex.size()));
    for (int i = 0; i < items; ++i)
        if (!slot->UnlockedItemIndex[static_cast<std::size_t>(i)]) locked.push_back(i);
    if (locked.empty()) return -1;
    // The draw picks a place in the locked list, not a grid position: with items 2, 5 and 7
    // locked, a draw of 1 gives item 5.
    const int item =
        locked[static_cast<std::size_t>(scene().random().Range(0, static_cast<int>(locked.size())))];
    // Unlocked and worn before the save, so one write records both.
    slot->UnlockedItemIndex[static_cast<std::size_t>(item)] = true;
    slot->ItemIndex = item;
    gameData->SaveUserClothes();
    return item;
}

// The data hub's reward test, defined here beside the section manager it asks.
bool GameData::CanGetReward() const {
    return canGetReward && unlockShopSectionsManager && unlockShopSectionsManager->CanUnlockSections() &&
           huck::IsGameWon(GameState);
}

}  // namespace huck

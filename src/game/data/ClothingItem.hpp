#pragma once
#include <vector>

#include "game/storage/SecureData.hpp"

namespace huck {

// One outfit slot. For the player: whether its shop section is open, the picked item and which
// items are unlocked. For the opponent: whether the garment is worn, and its colour index.
struct ClothingItem : SecureData {
    static constexpr int UNLOCKED_ITEM_COUNT = 1000;

    bool UnlockedState = false;
    int ItemIndex = 0;
    std::vector<bool> UnlockedItemIndex;  // exactly UNLOCKED_ITEM_COUNT entries; item 0 is free

    ClothingItem() : UnlockedItemIndex(UNLOCKED_ITEM_COUNT, false) { UnlockedItemIndex[0] = true; }

    template <class V>
    void Fields(V& v) {
        SecureData::Fields(v);
        v("UnlockedState", UnlockedState);
        v("ItemIndex", ItemIndex);
        v("UnlockedItemIndex", UnlockedItemIndex);
    }
};

}  // namespace huck

#pragma once
#include <memory>

#include "game/data/ClothingItem.hpp"
#include "game/storage/SecureData.hpp"

namespace huck {

// One team's outfit: six slots. The shop's section lists hold the very same slot objects, so a
// change made through either is a change of this record.
struct ClothingState : SecureData {
    std::shared_ptr<ClothingItem> Body;
    std::shared_ptr<ClothingItem> Shorts;
    std::shared_ptr<ClothingItem> Boots;
    std::shared_ptr<ClothingItem> TShirt;
    std::shared_ptr<ClothingItem> Cap;
    std::shared_ptr<ClothingItem> Gloves;

    // Six new slots with the body open. A new opponent wears body colour 1, so that it differs
    // from a new player's (0).
    ClothingState() : ClothingState(false) {}
    explicit ClothingState(bool opponent);

    // The slots are stored in files of their own; the record's own file holds the base only.
    template <class V>
    void Fields(V& v) {
        SecureData::Fields(v);
    }
};

}  // namespace huck

/*
 * Maps a shop section to its slot in an outfit record. The result refers to the record's own
 * pointer, which may be empty, so the record must outlive it.
 */
#pragma once
#include <memory>

#include "game/data/ClothingState.hpp"
#include "game/shop/ShopSection.hpp"

namespace huck {

// The slot of an outfit record that a shop section sells.
inline const std::shared_ptr<ClothingItem>& SlotOf(const ClothingState& state, ShopSection section) {
    switch (section) {
        case ShopSection::Shorts:
            return state.Shorts;
        case ShopSection::TShirt:
            return state.TShirt;
        case ShopSection::Boots:
            return state.Boots;
        case ShopSection::Cap:
            return state.Cap;
        case ShopSection::Gloves:
            return state.Gloves;
        // Body shares the final return, which also catches values outside the enum.
        case ShopSection::Body:
            break;
    }
    return state.Body;
}

}  // namespace huck

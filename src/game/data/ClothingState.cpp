/*
 * Allocates a separate object for each of an outfit's six slots, so the pointers are non-null from
 * construction and can be shared with other holders.
 */
#include "game/data/ClothingState.hpp"

namespace huck {

ClothingState::ClothingState(bool opponent)
    : Body(std::make_shared<ClothingItem>()),
      Shorts(std::make_shared<ClothingItem>()),
      Boots(std::make_shared<ClothingItem>()),
      TShirt(std::make_shared<ClothingItem>()),
      Cap(std::make_shared<ClothingItem>()),
      Gloves(std::make_shared<ClothingItem>()) {
    Body->UnlockedState = true;
    if (opponent) Body->ItemIndex = 1;
}

}  // namespace huck

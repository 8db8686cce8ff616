/*
 * Switches a figure's five garment objects on or off from an outfit record.
 */
#include "game/shop/ClothingInGame.hpp"

#include "game/data/ClothingState.hpp"

namespace huck {

namespace {

// An unset garment reference is skipped. A null slot hides its garment, so a missing record strips
// the figure bare.
void Show(const engine::Ref<engine::GameObject>& garment, const std::shared_ptr<ClothingItem>& slot) {
    if (garment) garment->SetActive(slot && slot->UnlockedState && slot->ItemIndex != 0);
}

}  // namespace

void ClothingInGame::UpdateClothing(const std::shared_ptr<ClothingState>& state) {
    const std::shared_ptr<ClothingItem> none;
    Show(boots, state ? state->Boots : none);
    Show(shorts, state ? state->Shorts : none);
    Show(gloves, state ? state->Gloves : none);
    Show(tShirt, state ? state->TShirt : none);
    Show(cap, state ? state->Cap : none);
}

}  // namespace huck

/*
 * Runs one tab of the shop and the item grid behind it, painting both from the player's slot for
 * that section. Presses go up to the shop screen, while new states come in through
 * UpdateSectionState, which switches the icons and the grid and repaints the items when the tab is
 * picked. UpdateItems rebuilds the item looks and the list of locked items together, so the two
 * follow the same record. Garment pictures are requested separately and replace the colour
 * swatches as they arrive.
 */
#include "game/shop/UI_ShopSectionButton.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "game/data/ClothingState.hpp"
#include "game/data/GameData.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ItemPictures.hpp"
#include "game/shop/ShopRoulette.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_ShopItemButton.hpp"
#include "game/shop/UI_ShopScreen.hpp"

namespace huck {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UI_ShopSectionButton::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

const std::shared_ptr<ClothingItem>& UI_ShopSectionButton::CurrentClothingItem() {
    // A failed lookup leaves the member null, so the next call tries again; a slot once found is
    // kept.
    if (!currentClothingItem) ProcessClothingItem();
    return currentClothingItem;
}

void UI_ShopSectionButton::ProcessClothingItem() {
    const std::shared_ptr<ClothingState> outfit = gameData ? gameData->UserClothingState() : nullptr;
    if (!outfit) return;
    currentClothingItem = SlotOf(*outfit, section);
}

void UI_ShopSectionButton::SectionPressed() {
    // A locked shop swallows the press silently, whereas a Locked section answers with a medium
    // haptic and stays shut. Pending tabs are passed on to the screen like open ones.
    if (!gameData || gameData->LockShop || !shopScreenUI) return;
    if (state == ShopSectionState::Locked) {
        HapticManager::HapticMedium();
        return;
    }
    shopScreenUI->SectionPressed(section);
    HapticManager::HapticTap();
}

void UI_ShopSectionButton::PickItem(UI_ShopItemButton& item) {
    if (shopScreenUI) shopScreenUI->PickItem(section, item.index);
}

void UI_ShopSectionButton::PopUnlockButton() {
    if (shopScreenUI) shopScreenUI->PopUnlockButton();
}

void UI_ShopSectionButton::UpdateSectionState(ShopSectionState newState) {
    state = newState;
    switch (state) {
        case ShopSectionState::Locked:
            // SetPicked hides the padlock whatever its argument, so SetLocked has to come after
            // it.
            SetPicked(false);
            SetLocked();
            break;
        case ShopSectionState::Pending:
        case ShopSectionState::Unlocked:
            SetPicked(false);
            break;
        case ShopSectionState::PendingPicked:
            SetPicked(true);
            // SetPicked(true) has just given the items their recorded states; this overrides them,
            // so it must follow. lockedItems still reflects the record.
            SetItemsLocked();
            break;
        case ShopSectionState::Picked:
            SetPicked(true);
            break;
    }
    // A pending section shows the padlock too: it is not open yet.
    if (state == ShopSectionState::Pending || state == ShopSectionState::PendingPicked) SetLocked();
    // The open tab keeps a bright rim even under its padlock.
    if (auto* face = lockedIcon ? lockedIcon->GetComponent<engine::Image>() : nullptr)
        face->outlineWidth = state == ShopSectionState::PendingPicked ? 6.0f : 0.0f;
}

void UI_ShopSectionButton::UpdateItems() {
    const std::shared_ptr<ClothingItem>& slot = CurrentClothingItem();
    // Rebuilt before the null test, so that without a slot the locked list ends up empty instead
    // of keeping old entries.
    UpdateLockedItems();
    if (!slot) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        UI_ShopItemButton* item = items[i].Get();
        // An item in PickedForUnlock keeps that look through a repaint.
        if (!item || item->State() == ShopItemState::PickedForUnlock) continue;
        const int index = static_cast<int>(i);
        // The worn item is tested first and shows Picked whatever its unlocked flag says. With
        // ItemIndex 2 and items 0 and 2 unlocked, item 0 becomes Unlocked, 2 Picked and the rest
        // Locked.
        if (index == slot->ItemIndex)
            item->UpdateButtonState(ShopItemState::Picked);
        else if (slot->UnlockedItemIndex[i])
            item->UpdateButtonState(ShopItemState::Unlocked);
        else
            item->UpdateButtonState(ShopItemState::Locked);
    }
}

void UI_ShopSectionButton::UpdateLockedItems() {
    lockedItems.clear();
    const std::shared_ptr<ClothingItem>& slot = CurrentClothingItem();
    if (!slot) return;
    // ColumnOrder's sequence becomes the order of lockedItems; positions beyond the slot's flags
    // are left out.
    for (const int p : ShopRoulette::ColumnOrder(ItemsCount())) {
        const auto at = static_cast<std::size_t>(p);
        if (at < slot->UnlockedItemIndex.size() && !slot->UnlockedItemIndex[at]) lockedItems.push_back(items[at]);
    }
}

void UI_ShopSectionButton::UpdateItemsPics() {
    ClothColorManager* colors = gameData ? gameData->ClothColorManager().Get() : nullptr;
    if (!colors) return;
    const std::vector<ColorContainer>& records = colors->ColorContainers();
    // The game's own pictures of the garments; a colour swatch where there are none.
    ItemPictures& pictures = colors->Pictures();
    for (std::size_t i = 0; i < items.size() && i < records.size(); ++i) {
        UI_ShopItemButton* item = items[i].Get();
        if (!item) continue;
        const ColorContainer& record = records[i];
        if (section == ShopSection::Body) {
            item->UpdateButtonImage(record.bodyColor, record.bodyColor, false);
        } else {
            // Missing colours fall back step by step: an empty list gives bodyColor for both, a
            // single entry serves as main and trim, and two or more give entries 0 and 1.
            const glm::vec4 main = record.colors.empty() ? record.bodyColor : record.colors[0];
            const glm::vec4 trim = record.colors.size() > 1 ? record.colors[1] : main;
            item->UpdateButtonImage(main, trim, i == 0);
        }
        // Drawn a few a frame by the renderer; the swatch stands in until the picture comes.
        pictures.Request(section, static_cast<int>(i),
                         [button = engine::Ref<UI_ShopItemButton>(item)](const std::shared_ptr<const engine::Texture>& p) {
                             // The button may be gone by the time the picture comes, so the
                             // callback holds a Ref and asks it again.
                             if (UI_ShopItemButton* b = button.Get()) b->UpdateButtonImage(p);
                         });
    }
}

void UI_ShopSectionButton::SetItemsLocked() {
    for (const auto& item : items)
        if (item) item->UpdateButtonState(ShopItemState::Locked);
}

void UI_ShopSectionButton::SetPicked(bool picked) {
    if (picked) {
        UpdateItems();
        // The open section's pictures are drawn before the others.
        if (ClothColorManager* colors = gameData ? gameData->ClothColorManager().Get() : nullptr)
            colors->Pictures().Prefer(section);
    }
    Show(pickedIcon, picked);
    Show(sectionItems, picked);
    Show(unPickedIcon, !picked);
    Show(lockedIcon, false);
}

void UI_ShopSectionButton::SetLocked() { Show(lockedIcon, true); }

void UI_ShopSectionButton::ShowProgress(bool show, float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (progressText) {
        progressText->gameObject().SetActive(show);
        // The small addition keeps a product just under a whole percent from being cut down:
        // 69.9999 becomes 70.0009 and shows 70%, while 69.5 still shows 69%.
        progressText->text = std::to_string(static_cast<int>(p * 100.0f + 0.001f)) + "%";
    }
    if (progressBar) {
        // The bar sits in its track; the section's name gives way to them.
        progressBar->transform().parent()->gameObject().SetActive(show);
        progressBar->fillAmount = p;
    }
    if (lockedIcon)
        if (engine::Transform* name = lockedIcon->transform().Find("LockedName")) name->gameObject().SetActive(!show);
}

}  // namespace huck

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/shop/ShopSection.hpp"

namespace huck {

class GameData;
class UI_ShopItemButton;
class UI_ShopScreen;
struct ClothingItem;

enum class ShopSectionState : int { Locked = 0, Pending = 1, PendingPicked = 2, Unlocked = 3, Picked = 4 };

// One outfit section of the shop: its tab, and the grid of its nine items shown while it is open.
class UI_ShopSectionButton final : public engine::Component {
public:
    engine::Ref<UI_ShopScreen> shopScreenUI;
    ShopSection section = ShopSection::Body;
    ShopSectionState state = ShopSectionState::Locked;
    engine::Ref<engine::GameObject> pickedIcon;    // the tab's open look
    engine::Ref<engine::GameObject> unPickedIcon;  // the tab's closed look
    engine::Ref<engine::GameObject> lockedIcon;    // the padlock over a locked tab
    engine::Ref<engine::Text> progressText;        // the next section's progress on its tab
    engine::Ref<engine::Image> progressBar;        // likewise, as a bar
    engine::Ref<engine::GameObject> sectionItems;  // this section's grid
    std::vector<engine::Ref<UI_ShopItemButton>> items;  // grid positions 0 to 8, row by row
    std::shared_ptr<ClothingItem> currentClothingItem;  // the player's slot, found on first use
    std::vector<engine::Ref<UI_ShopItemButton>> lockedItems;  // in roulette order
    engine::Ref<GameData> gameData;

    void Awake() override;
    void Start() override { UpdateItemsPics(); }

    const std::shared_ptr<ClothingItem>& CurrentClothingItem();
    int LockedItemsCount() const { return static_cast<int>(lockedItems.size()); }
    int ItemsCount() const { return static_cast<int>(items.size()); }
    ShopSection Section() const { return section; }

    void SectionPressed();
    void PickItem(UI_ShopItemButton& item);
    void PopUnlockButton();
    void UpdateSectionState(ShopSectionState newState);
    void UpdateItems();
    void UpdateLockedItems();
    void UpdateItemsPics();
    void SetItemsLocked();
    void SetPicked(bool picked);
    void SetLocked();
    // Finds the player's slot of this section in the outfit record.
    void ProcessClothingItem();
    // The tab's progress towards opening this section (shown only while it is the next to open).
    void ShowProgress(bool show, float progress);
};

}  // namespace huck

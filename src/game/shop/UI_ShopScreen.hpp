#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/shop/ShopContent.hpp"
#include "game/shop/ShopRoulette.hpp"
#include "game/shop/ShopSection.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;
class ShopPreviewFigure;
class UI_GetMoneyShop;
class UI_ShopItemButton;
class UI_ShopSectionButton;
class UI_ShopSectionUnlockCondition;
class UI_UnlockRandomShopButton;

// The full-screen shop where the player dresses the team: a tab per outfit section, the open
// section's grid of nine items, the preview figure, the money counter (a panel of its own), the
// get-money video and the unlock-random button with its price.
//
// A random unlock is decided and paid in one step when it starts: the roulette's run is worked out
// in full, the item it will land on is unlocked and worn, the price is taken, and both records are
// saved together. The highlight running over the locked items only shows that outcome, so a run cut
// short (the shop hidden, the app stopped) never leaves money taken without the item or the item
// without the money. Hiding the shop mid-run lands the highlight at once.
class UI_ShopScreen final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        UI_ShopScreen* shopScreen = nullptr;
        engine::Button* closeButton = nullptr;  // unbound: back where the shop was opened from
    };
    // The screen on a deep blue backdrop: title and close control, the preview stage with the
    // get-money button, six section tabs, the item grids, and the unlock controls or the opening
    // progress of the next section below them. It starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas, const ShopContent& content);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    void Other(PanelAction action) override {
        if (action == PanelAction::RewardedOpening) RewardedOpening();
    }

    ShopSection CurrentSection = ShopSection::Body;
    std::vector<engine::Ref<UI_ShopSectionButton>> sectionButtons;  // in ShopSection order
    engine::Ref<ShopPreviewFigure> demonstrationClothing;
    engine::Ref<engine::GameObject> shopScreenTab;
    engine::Ref<UI_UnlockRandomShopButton> unlockRandomButton;
    engine::Ref<engine::GameObject> unlockButtons;
    engine::Ref<engine::GameObject> allUnlocked;  // said instead when the open section has nothing left
    engine::Ref<UI_ShopSectionUnlockCondition> condition;
    engine::Ref<UI_GetMoneyShop> getMoneyButton;
    std::vector<int> prices;  // by the number of unlocked items of the open section
    int currentPrice = 0;
    engine::Ref<UI_ShopSectionButton> currentSectionOpened;
    RouletteTiming roulette;
    engine::Ref<GameData> gameData;  // found at creation
    // The money counter and the money-needed panel (a MoneyCounter and a NeedMoneyPrompt), found
    // at creation.
    engine::Ref<engine::Component> moneyCounter;
    engine::Ref<engine::Component> needMoney;

    void Awake() override;

    void ActivateTab(bool enable);
    // Opens the shop on the section the reward screen has just opened and wins one free item there.
    void RewardedOpening();
    // One free random item of `section`: the shop opens on it and the roulette runs without a
    // price. False (nothing given, the shop just open) when the section is not open or has no locked
    // item left. The reward screen's shop-now reaches it through RewardedOpening.
    bool WinFreeItem(ShopSection section);

    void SectionPressed(ShopSection section);
    void UpdateSections();
    void UpdateDemonstrationPuppet();
    void CheckUnlockButtonsNeed();
    void UpdateUnlockPrice();
    void PopUnlockButton();
    // Wears item `index` of `section` (an unlocked one): the record, the preview, the team's colours,
    // the saved outfits.
    void PickItem(ShopSection section, int index);
    // Unlocks item `index` of the open section at once, paid unless `isItFree`.
    void UnlockItem(ShopSection section, int index, bool isItFree);
    // The unlock-random button: short of money the money-needed panel comes up instead.
    void UnlockRandomButtonPressed();
    // A random unlock in the open section, paid unless `isItFree`, without the money test.
    void UnlockRandomButtonPressed(bool isItFree);
    // Money came in while the shop is open: the counter and the price's look follow.
    void MoneyChanged();

    bool RouletteRunning() const { return IsRunning(rouletteRoutine); }
    // The run under way (or the last one), and the grid position it lands on.
    const RoulettePlan& CurrentRoulette() const { return plan; }
    int RouletteLandingIndex() const { return landingIndex; }
    // The grid position under the highlight while a roulette runs, else -1.
    int HighlightedIndex() const;

private:
    // Unlocks, wears and pays for an item and saves it all; what the player sees follows in Land.
    void Commit(UI_ShopSectionButton& section, int index, bool isItFree);
    void Land();
    void RefreshMoney();
    engine::Routine RouletteCoroutine(std::vector<engine::Ref<UI_ShopItemButton>> locked);

    RoulettePlan plan;
    int landingIndex = -1;
    engine::Ref<UI_ShopSectionButton> rouletteSection;
    engine::Ref<UI_ShopItemButton> highlighted;
    engine::RoutineHandle rouletteRoutine;
};

}  // namespace huck

#include "game/shop/UI_ShopScreen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

UI_ShopScreen::Parts UI_ShopScreen::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "Shop", canvas);
    UI_ShopScreen& shop = host.AddComponent<UI_ShopScreen>();
    engine::RectTransform& tab = UiKit::Group(scene, "ShopTab", host.transform());
    engine::Transform& t = tab.transform();
    engine::Image& back = UiKit::Cover(scene, "Back", t, {0.08f, 0.14f, 0.36f, 1.0f});
    back.useGradient = true;
    back.gradientTopColor = {0.2f, 0.4f, 0.85f, 1.0f};
    back.raycastTarget = true;
    UiKit::Label(scene, "Title", t, "SHOP", 130.0f, UiKit::WHITE, UiKit::TOP, {0.0f, -330.0f},
                 {800.0f, 160.0f});
    const char* sections[] = {"BODY", "SHORTS", "T-SHIRT", "BOOTS", "CAP", "GLOVES"};
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -230.0f : 230.0f;
        const float y = 330.0f - 250.0f * static_cast<float>(i / 2);
        engine::Image& tile =
            UiKit::Box(scene, sections[i], t, {1.0f, 1.0f, 1.0f, 0.16f}, engine::SpriteShape::RoundedRect,
                       UiKit::CENTER, {x, y}, {400.0f, 210.0f});
        tile.cornerRadius = 40.0f;
        tile.outlineColor = {1.0f, 1.0f, 1.0f, 0.4f};
        tile.outlineWidth = 4.0f;
        UiKit::Label(scene, "Name", tile.transform(), sections[i], 50.0f, UiKit::WHITE, UiKit::CENTER,
                     {0.0f, 0.0f}, {360.0f, 70.0f});
    }
    engine::Button& close = UiKit::PillButton(scene, "Close", t, "CLOSE", UiKit::RED, UiKit::RED_TOP,
                                              UiKit::BOTTOM, {0.0f, 260.0f}, {560.0f, 160.0f}, {}, 64.0f);
    shop.shopTab = &tab.gameObject();
    tab.gameObject().SetActive(false);
    return {&shop, &close};
}

void UI_ShopScreen::ActivateTab(bool enable) {
    if (shopTab) shopTab->SetActive(enable);
}

void UI_ShopScreen::RewardedOpening() {
    ActivateTab(true);
    // The section the reward screen has just opened gives one of its items free.
    GameData* data = FindObjectOfType<GameData>();
    UnlockShopSectionsManager* sections = data ? data->UnlockShopSectionsManager().Get() : nullptr;
    if (sections) sections->UnlockRandomItem(sections->NextUnlockingSection() - 1);
}

}  // namespace huck

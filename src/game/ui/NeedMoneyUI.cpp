/*
 * Builds the panel that tells the player how much money is missing, and opens and closes it.
 * ShowNeedMoney is the way in: it writes the amount and then shows the tab. The full-screen dim
 * and the OK button share one closing action, which leads back to DeactivateTab.
 */
#include "game/ui/NeedMoneyUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

NeedMoneyUI::Parts NeedMoneyUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "NeedMoney", canvas);
    NeedMoneyUI& need = host.AddComponent<NeedMoneyUI>();
    // The buttons keep the closing action for later, so it holds a Ref and checks it at each tap
    // instead of relying on the component still being there.
    const engine::Ref<NeedMoneyUI> self(&need);
    auto close = [self] {
        if (NeedMoneyUI* n = self.Get()) n->DeactivateTab();
    };
    engine::RectTransform& tab = UiKit::Group(scene, "NeedMoneyTab", host.transform());
    // The dim catches every tap, so nothing behind the panel is pressed while it is up.
    engine::Button& dim = UiKit::PillButton(scene, "Dim", tab.transform(), "", UiKit::DIM, UiKit::DIM, UiKit::CENTER,
                                            {0.0f, 0.0f}, {0.0f, 0.0f}, close);
    // The dim is made as a pill button to get its tap handling. Stretching it over the tab
    // replaces the zero size given above, and the next lines take away the pill's rounding, shadow
    // and outline, which would show at the screen's edges.
    dim.GetComponent<engine::Image>()->rectTransform()->Stretch();
    dim.GetComponent<engine::Image>()->cornerRadius = 0.0f;
    dim.GetComponent<engine::Image>()->shadowColor = glm::vec4(0.0f);
    dim.GetComponent<engine::Image>()->outlineWidth = 0.0f;
    // A scale of 1 keeps the dim at full size while pressed; shrinking would uncover the screen
    // behind it at the edges.
    dim.pressedScale = 1.0f;
    engine::Image& card =
        UiKit::Card(scene, "Card", tab.transform(), UiKit::CENTER, {0.0f, 40.0f}, {800.0f, 680.0f});
    UiKit::Box(scene, "Coin", card.transform(), UiKit::YELLOW, GameIcons::Of(scene).coin, UiKit::TOP, {0.0f, -115.0f},
               {150.0f, 150.0f})
        .outlineColor = {0.85f, 0.6f, 0.05f, 1.0f};
    UiKit::Label(scene, "Title", card.transform(), "NOT ENOUGH MONEY", 62.0f, UiKit::INK, UiKit::CENTER,
                 {0.0f, 80.0f}, {720.0f, 90.0f})
        .shadowColor = glm::vec4(0.0f);
    // The "$0" is a placeholder; this label is kept because UpdateNeedMoney rewrites it.
    need.needMoneyText = &UiKit::Label(scene, "Amount", card.transform(), "$0", 96.0f, UiKit::ORANGE, UiKit::CENTER,
                                       {0.0f, -25.0f}, {600.0f, 120.0f});
    UiKit::Label(scene, "More", card.transform(), "MORE NEEDED", 40.0f, UiKit::SOFT_INK, UiKit::CENTER,
                 {0.0f, -100.0f}, {600.0f, 60.0f})
        .shadowColor = glm::vec4(0.0f);
    UiKit::PillButton(scene, "Ok", card.transform(), "OK", UiKit::BLUE, UiKit::BLUE_TOP, UiKit::BOTTOM,
                      {0.0f, 95.0f}, {420.0f, 120.0f}, close, 60.0f);
    need.needMoneyTab = &tab.gameObject();
    tab.gameObject().SetActive(false);
    return {&need};
}

void NeedMoneyUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void NeedMoneyUI::ActivateTab() {
    if (needMoneyTab) needMoneyTab->SetActive(true);
}

void NeedMoneyUI::DeactivateTab() {
    if (needMoneyTab) needMoneyTab->SetActive(false);
}

void NeedMoneyUI::ShowNeedMoney(int missing) {
    // The amount is written before the tab appears, so the figure from an earlier opening is not
    // shown.
    UpdateNeedMoney(missing);
    ActivateTab();
}

void NeedMoneyUI::UpdateNeedMoney(int money) {
    // The amount is written as passed, so 250 reads "$250"; working out the shortfall is the
    // caller's part.
    if (needMoneyText) needMoneyText->text = "$" + std::to_string(money);
}

}  // namespace huck

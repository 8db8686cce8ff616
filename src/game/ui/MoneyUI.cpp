/*
 * Builds the money counter and keeps its text in step with the player's money. ShowText is the one
 * place that writes the amount, reading it fresh from GameData; Start and ActivateTab call it
 * quietly, while UpdateMoneyCount adds the pop.
 */
#include "game/ui/MoneyUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

MoneyUI::Parts MoneyUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "Money", canvas);
    MoneyUI& money = host.AddComponent<MoneyUI>();
    engine::RectTransform& tab = UiKit::Element(scene, "MoneyTab", host.transform(), UiKit::TOP_RIGHT,
                                                {-210.0f, -100.0f}, {340.0f, 110.0f});
    engine::Image& pill =
        UiKit::Box(scene, "Pill", tab.transform(), {0.05f, 0.1f, 0.3f, 0.6f},
                   engine::SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {340.0f, 110.0f});
    // Half of the pill's height of 110, which rounds both ends into full half circles.
    pill.cornerRadius = 55.0f;
    pill.outlineColor = {1.0f, 1.0f, 1.0f, 0.5f};
    pill.outlineWidth = 4.0f;
    UiKit::Box(scene, "Coin", tab.transform(), UiKit::YELLOW, GameIcons::Of(scene).coin, UiKit::CENTER,
               {-115.0f, 0.0f}, {90.0f, 90.0f});
    engine::Text& amount = UiKit::Label(scene, "Amount", tab.transform(), "$0", 60.0f, UiKit::WHITE,
                                        UiKit::CENTER, {40.0f, 0.0f}, {220.0f, 90.0f});
    // The coin reaches from -160 to -70 and the amount's box begins at 40 - 110 = -70, so left
    // alignment keeps the "$" next to the coin however many digits follow.
    amount.alignment = engine::TextAnchor::MiddleLeft;
    AppearAnimScript& popUp = tab.gameObject().AddComponent<AppearAnimScript>();
    popUp.appearTimerStage1 = 0.25f;
    popUp.appearTimerStage2 = 0.12f;
    popUp.appearScaleModifierStage1 = 1.15f;
    popUp.appearScaleModifierStage0 = 0.6f;
    money.moneyTab = &tab.gameObject();
    money.moneyText = &amount;
    money.moneyPopUp = popUp;
    tab.gameObject().SetActive(false);
    return {&money};
}

void MoneyUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void MoneyUI::Start() { ShowText(); }

void MoneyUI::ActivateTab(bool enable) {
    if (moneyTab) moneyTab->SetActive(enable);
    // The money may have changed while the counter was hidden, so the text is written again at
    // each showing.
    if (enable) ShowText();
}

void MoneyUI::UpdateMoneyCount() {
    // The text is written before the pop starts, so the new amount is what pops in.
    ShowText();
    if (moneyPopUp) moneyPopUp->AppearAnim();
}

void MoneyUI::ShowText() {
    // Without game data the label keeps the "$0" it was built with.
    if (moneyText && gameData) moneyText->text = moneyPrefix + std::to_string(gameData->userData.money);
}

}  // namespace huck

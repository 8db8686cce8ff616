#include "game/ui/NeedMoneyUI.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

NeedMoneyUI::Parts NeedMoneyUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "NeedMoney", canvas);
    NeedMoneyUI& need = host.AddComponent<NeedMoneyUI>();
    engine::Image& card =
        UiKit::Card(scene, "NeedMoneyTab", host.transform(), UiKit::CENTER, {0.0f, 0.0f}, {760.0f, 360.0f});
    UiKit::Label(scene, "Title", card.transform(), "NOT ENOUGH MONEY", 60.0f, UiKit::INK, UiKit::CENTER,
                 {0.0f, 70.0f}, {700.0f, 90.0f})
        .shadowColor = glm::vec4(0.0f);
    need.needMoneyText = &UiKit::Label(scene, "Amount", card.transform(), "$0", 80.0f, UiKit::ORANGE,
                                       UiKit::CENTER, {0.0f, -50.0f}, {600.0f, 110.0f});
    need.needMoneyTab = &card.gameObject();
    card.gameObject().SetActive(false);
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

void NeedMoneyUI::UpdateNeedMoney(int money) {
    if (needMoneyText) needMoneyText->text = "$" + std::to_string(money);
}

}  // namespace huck

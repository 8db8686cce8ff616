/*
 * Paints the unlock button's price and its affordable or spent look, and plays a short scale pop
 * when the price is affordable.
 */
#include "game/shop/UI_UnlockRandomShopButton.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace huck {

void UI_UnlockRandomShopButton::UpdatePrice(int price) {
    if (priceText) priceText->text = pricePrefix + std::to_string(price);
}

void UI_UnlockRandomShopButton::UpdatePriceColor(bool enough) {
    enough_ = enough;
    if (priceText) priceText->color = enough ? priceColorEnough : priceColorNotEnough;
    if (pill) {
        pill->color = enough ? pillEnough : pillNotEnough;
        pill->gradientTopColor = enough ? pillEnoughTop : pillNotEnoughTop;
    }
    if (enough) PopUp();
}

void UI_UnlockRandomShopButton::PopUp() {
    if (!gameObject().activeInHierarchy()) return;
    // A pop already running is stopped first, so two never write the scale at once.
    StopRoutine(pop_);
    pop_ = StartRoutine(PopCoroutine());
}

void UI_UnlockRandomShopButton::Activate(bool enable) {
    if (button) button->interactable = enable;
    if (lockImage) lockImage->SetActive(!enable);
}

// A pop cut short by hiding would otherwise leave the button enlarged.
void UI_UnlockRandomShopButton::OnDisable() { transform().SetLocalScale(glm::vec3(1.0f)); }

engine::Routine UI_UnlockRandomShopButton::PopCoroutine() {
    for (float t = 0.0f; t < popSeconds; t += Time().unscaledDeltaTime) {
        // Half a sine wave: at 0.14 s of 0.28 the factor is 1 and the scale peaks at 1.12.
        const float k = std::sin(t / popSeconds * 3.14159265f);
        transform().SetLocalScale(glm::vec3(1.0f + (popScale - 1.0f) * k));
        co_await engine::NextFrame();
    }
    transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace huck

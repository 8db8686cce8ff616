/*
 * Makes a floating money amount that rises, fades and is destroyed after destroyDelay seconds. The
 * template only builds the label and its canvas; InitMoneySplash has to be called on the new
 * splash to set the text and the draw order, schedule the removal and start the rise.
 */
#include "game/championship/MoneyEarnSplash.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/MoneyCounter.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

engine::Template MoneyEarnSplash::SplashTemplate() {
    return engine::Template("MoneyEarnSplash", [](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        engine::RectTransform& rt = root.AddComponent<engine::RectTransform>();
        rt.Place(UiKit::CENTER, {0.0f, 10.0f}, {300.0f, 90.0f});
        engine::Canvas& layer = root.AddComponent<engine::Canvas>();
        MoneyEarnSplash& splash = root.AddComponent<MoneyEarnSplash>();
        engine::Text& amount = UiKit::Label(scene, "Amount", root.transform(), "", 70.0f, UiKit::YELLOW,
                                            UiKit::CENTER, {0.0f, 0.0f}, {300.0f, 90.0f});
        amount.outlineColor = {0.55f, 0.3f, 0.02f, 1.0f};
        amount.outlineWidth = 6.0f;
        splash.moneyAmount = &amount;
        splash.canvas = &layer;
    });
}

void MoneyEarnSplash::InitMoneySplash(int amount) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = SORTING_ORDER;
    }
    if (moneyAmount) moneyAmount->text = moneyPrefix + std::to_string(amount);
    scene().Destroy(gameObject(), destroyDelay);
    // Stops a rise still under way, so that two routines never move the same label after a second
    // call.
    StopRoutine(riseCoroutine);
    riseCoroutine = StartRoutine(RiseCoroutine());
    if (MoneyCounter* counter = FindObjectOfType<MoneyCounter>()) counter->UpdateMoneyCount();
}

// The start position and colour are read once, and each frame is computed from them, so the
// movement does not pile up rounding or depend on the frame rate.
engine::Routine MoneyEarnSplash::RiseCoroutine() {
    engine::RectTransform* rt = GetComponent<engine::RectTransform>();
    const glm::vec2 start = rt ? rt->anchoredPosition : glm::vec2(0.0f);
    const glm::vec4 color = moneyAmount ? moneyAmount->color : glm::vec4(1.0f);
    for (float t = 0.0f; t < destroyDelay; t += Time().deltaTime) {
        const float k = destroyDelay > 0.0f ? std::min(t / destroyDelay, 1.0f) : 1.0f;
        // Fast at first, then slowing: halfway through, k = 0.5 gives 1 - 0.25 = 0.75, so 30 of
        // the 40 units are already covered.
        if (rt) rt->anchoredPosition = start + glm::vec2(0.0f, RISE_UNITS * (1.0f - (1.0f - k) * (1.0f - k)));
        // Fully shown for the first half, then fading out.
        if (moneyAmount) moneyAmount->color.a = color.a * std::clamp(2.0f - 2.0f * k, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
}

}  // namespace huck

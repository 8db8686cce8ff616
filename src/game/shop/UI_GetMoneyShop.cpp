/*
 * Pays the player for a rewarded video and shows the sum rising from the button. The button press
 * only asks for the video; the money comes later, when the video flow calls GetMoneyAfterReward,
 * which leads to GetMoney. The splash is decoration: the payment goes through without it.
 */
#include "game/shop/UI_GetMoneyShop.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/data/GameData.hpp"
#include "game/data/UserData.hpp"
#include "game/publisher/Velkor.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/UI_ShopScreen.hpp"

namespace huck {
namespace {

constexpr float SPLASH_SECONDS = 1.0f;   // real time
constexpr float SPLASH_RISE = 160.0f;    // canvas units

}  // namespace

void UI_GetMoneyShop::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!shopScreen) shopScreen = FindObjectOfType<UI_ShopScreen>();
}

void UI_GetMoneyShop::OnDisable() {
    // The splash may be cut off part way when the shop closes, so the end state of SplashCoroutine
    // is restored here as well.
    if (!getMoneyParticle) return;
    getMoneyParticle->color.a = 1.0f;
    getMoneyParticle->transform().SetLocalPosition(glm::vec3(0.0f));
    getMoneyParticle->gameObject().SetActive(false);
}

void UI_GetMoneyShop::GetMoneyButtonPressed() {
    if (!gameData) return;
    if (gameData->velkor) gameData->velkor->FireSingleEvent("buttonGet100");
    if (huck::AdsManager* ads = gameData->AdsManager().Get()) ads->ShowRewardedFor(RewardFor::Money);
    HapticManager::HapticTap();
}

void UI_GetMoneyShop::GetMoneyAfterReward() {
    GetMoney(moneyAmount);
    HapticManager::HapticTap();
}

void UI_GetMoneyShop::GetMoney(int amount) {
    if (!gameData) return;
    if (getMoneyParticle) {
        getMoneyParticle->text = "+$" + std::to_string(amount);
        // Two splashes would fight over the same text, so a running one is stopped and the new one
        // starts from the bottom.
        StopRoutine(splash);
        if (gameObject().activeInHierarchy()) splash = StartRoutine(SplashCoroutine());
    }
    gameData->SetMoney(UserData::Raised(gameData->userData.money, amount));
    if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->Coin();
    // Comes after SetMoney, so the screen reacts to the new balance.
    if (shopScreen) shopScreen->MoneyChanged();
}

engine::Routine UI_GetMoneyShop::SplashCoroutine() {
    engine::Text& text = *getMoneyParticle;
    engine::Transform& t = text.transform();
    const glm::vec3 start(0.0f);  // the splash's own place, above the button
    text.gameObject().SetActive(true);
    for (float s = 0.0f; s < SPLASH_SECONDS; s += Time().unscaledDeltaTime) {
        const float k = s / SPLASH_SECONDS;
        t.SetLocalPosition(start + glm::vec3(0.0f, SPLASH_RISE * k, 0.0f));
        // Opaque for the first 60 percent, then fading evenly to 0: at 0.8 s the alpha is 1 - 0.2
        // / 0.4 = 0.5, at a height of 128.
        text.color.a = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
        co_await engine::NextFrame();
    }
    text.color.a = 1.0f;
    t.SetLocalPosition(start);
    text.gameObject().SetActive(false);
}

}  // namespace huck

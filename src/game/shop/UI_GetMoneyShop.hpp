#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/RewardTargets.hpp"

namespace huck {

class GameData;
class UI_ShopScreen;

// The shop's get-money button: a rewarded video that pays `moneyAmount`. The video flow pays it once
// per video watched to its end (AdsManager waits for both of the network's reports).
class UI_GetMoneyShop final : public engine::Component, public MoneyReward {
public:
    engine::Ref<engine::Text> getMoneyParticle;  // the "+$100" that rises from the button
    int moneyAmount = 100;
    engine::Ref<GameData> gameData;
    engine::Ref<UI_ShopScreen> shopScreen;

    void Awake() override;
    void OnDisable() override;

    void GetMoneyButtonPressed();
    void GetMoneyAfterReward() override;
    void GetMoney(int amount);

private:
    engine::RoutineHandle splash;
    engine::Routine SplashCoroutine();
};

}  // namespace huck

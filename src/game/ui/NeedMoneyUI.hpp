#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/shop/MoneyPanels.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The money-needed panel: "$" and the amount still missing. The shop brings it up when the player
// taps a price they cannot pay; a tap anywhere (or its OK) puts it away.
class NeedMoneyUI final : public engine::Component, public NeedMoneyPrompt {
public:
    struct Parts {
        NeedMoneyUI* needMoneyUI = nullptr;
    };
    // A white card over a dimmed screen: "NOT ENOUGH MONEY", the amount missing and OK; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    engine::Ref<engine::GameObject> needMoneyTab;
    engine::Ref<engine::Text> needMoneyText;
    engine::Ref<GameData> gameData;

    void Awake() override;
    void ActivateTab();
    void DeactivateTab();
    void UpdateNeedMoney(int money);

    void ShowNeedMoney(int missing) override;
    void HideNeedMoney() override { DeactivateTab(); }
};

}  // namespace huck

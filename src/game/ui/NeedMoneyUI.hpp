#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The money-needed panel: "$" and the amount still missing. The game does not open it by itself.
class NeedMoneyUI final : public engine::Component {
public:
    struct Parts {
        NeedMoneyUI* needMoneyUI = nullptr;
    };
    // A white card in the middle of the canvas: "NOT ENOUGH MONEY" over the amount; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    engine::Ref<engine::GameObject> needMoneyTab;
    engine::Ref<engine::Text> needMoneyText;
    engine::Ref<GameData> gameData;

    void Awake() override;
    void ActivateTab();
    void DeactivateTab();
    void UpdateNeedMoney(int money);
};

}  // namespace huck

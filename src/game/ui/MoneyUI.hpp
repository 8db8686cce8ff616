#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/MoneyCounter.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace huck {

class AppearAnimScript;
class GameData;

// The money counter: "$" and the player's money, popping in again whenever it changes.
class MoneyUI final : public MoneyCounter, public ScreenPanel {
public:
    struct Parts {
        MoneyUI* moneyUI = nullptr;
    };
    // The money counter: a dark pill with a coin and the amount in the top-right corner, popping in when
    // shown; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }

    engine::Ref<engine::GameObject> moneyTab;
    engine::Ref<engine::Text> moneyText;
    std::string moneyPrefix = "$";
    engine::Ref<AppearAnimScript> moneyPopUp;
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;
    // The first frame shows the money without the pop.
    void Start() override;

    void ActivateTab(bool enable);
    void UpdateMoneyCount() override;

private:
    void ShowText();
};

}  // namespace huck

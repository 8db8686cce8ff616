#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// The full-screen shop. A compact build: the screen opens and closes (its close control leads to
// the close handler); the section buttons, item grid, preview figure and roulette are not here.
class UI_ShopScreen final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        UI_ShopScreen* shopScreen = nullptr;
        engine::Button* closeButton = nullptr;  // unbound: back where the shop was opened from
    };
    // A full-screen blue backdrop: "SHOP", the six section tiles and the close button; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    void Other(PanelAction action) override {
        if (action == PanelAction::RewardedOpening) RewardedOpening();
    }

    engine::Ref<engine::GameObject> shopTab;

    void ActivateTab(bool enable);
    // Opens the shop for the section a reward has just made available.
    void RewardedOpening();
};

}  // namespace huck

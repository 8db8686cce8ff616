#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

// The shop's unlock-random button with its price. Short of money it keeps taking presses (they
// bring up the money-needed panel) but looks spent: a grey pill and the price in its not-enough
// colour. During a roulette it takes none and shows a padlock.
class UI_UnlockRandomShopButton final : public engine::Component {
public:
    engine::Ref<engine::Text> priceText;
    float popSeconds = 0.28f;  // real time of the pop
    float popScale = 1.12f;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> pill;      // the button's face
    std::string pricePrefix = "$";
    engine::Ref<engine::GameObject> lockImage;
    glm::vec4 priceColorEnough{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 priceColorNotEnough{1.0f, 0.78f, 0.74f, 1.0f};
    glm::vec4 pillEnough{0.2f, 0.74f, 0.42f, 1.0f}, pillEnoughTop{0.42f, 0.88f, 0.52f, 1.0f};
    glm::vec4 pillNotEnough{0.42f, 0.45f, 0.55f, 1.0f}, pillNotEnoughTop{0.58f, 0.61f, 0.7f, 1.0f};

    void UpdatePrice(int price);
    void UpdatePriceColor(bool enough);
    void PopUp();
    void Activate(bool enable);

    bool enough() const { return enough_; }
    bool isPopping() const { return IsRunning(pop_); }

    void OnDisable() override;

private:
    bool enough_ = true;
    engine::RoutineHandle pop_;
    engine::Routine PopCoroutine();
};

}  // namespace huck

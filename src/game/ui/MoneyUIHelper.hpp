#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class MoneyUI;

// Lets a scene object (an animation event, a button) refresh the money counter without knowing it.
class MoneyUIHelper final : public engine::Component {
public:
    engine::Ref<MoneyUI> moneyUI;  // found at creation

    void Awake() override;
    void UpdateMoneyCount();
};

}  // namespace huck

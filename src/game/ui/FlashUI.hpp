#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// The two full-screen flashes between rounds: white at the end of every level reset, black first
// on a revive. Each flash object carries a Flash that fades and hides it.
class FlashUI final : public engine::Component {
public:
    engine::Ref<engine::GameObject> flash;       // the white flash
    engine::Ref<engine::GameObject> blackFlash;  // the black flash

    void Flash();
    void BlackFlash();

private:
    static void Show(engine::GameObject* object);
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

// The start screen's entry to the shop.
class ShopScreenUI final : public engine::Component {
public:
    engine::Ref<engine::GameObject> shopButtonTab;

    void ActivateTab(bool enable);
};

}  // namespace huck

#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace huck {

struct ClothingState;

// The garments of one figure, each shown or hidden as a whole by the outfit record of its side.
class ClothingInGame final : public engine::Component {
public:
    engine::Ref<engine::GameObject> boots;
    engine::Ref<engine::GameObject> shorts;
    engine::Ref<engine::GameObject> gloves;
    engine::Ref<engine::GameObject> tShirt;
    engine::Ref<engine::GameObject> cap;

    // Shows a garment exactly when its slot is unlocked and holds an item other than 0; the body slot
    // has no garment. No record hides them all.
    void UpdateClothing(const std::shared_ptr<ClothingState>& clothingState);
};

}  // namespace huck

#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/shop/ColorContainer.hpp"

namespace huck {

class GameData;

// Paints both teams' outfits from the outfit colour lists.
class ClothColorManager : public engine::Component {
public:
    std::vector<ColorContainer> colorContainers;          // player garments, both sides' bodies
    std::vector<ColorContainer> opponentColorContainers;  // opponent garments and flag
    engine::Ref<GameData> gameData;

    const std::vector<ColorContainer>& ColorContainers() const { return colorContainers; }

    void UpdateColors() {}  // the outfit colour work paints both teams here
};

}  // namespace huck

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/data/ClothingItem.hpp"

namespace huck {

class GameData;

// Knows the order in which outfit sections open and which one opens next.
class UnlockShopSectionsManager : public engine::Component {
public:
    int needGamesToWinToOpen = 10;
    engine::Ref<GameData> gameData;
    // The two teams' slots in unlock order: Body, Shorts, TShirt, Boots, Cap, Gloves. The very slot
    // objects of the outfit records.
    std::vector<std::shared_ptr<ClothingItem>> clothingSections;
    std::vector<std::shared_ptr<ClothingItem>> OpponentClothing;

    void Awake() override;
    void Start() override { ProcessSections(); }

    // Position of the first locked player section, or the number of sections when all are open.
    int NextUnlockingSection() const;
    bool CanUnlockSections() const {
        return NextUnlockingSection() < static_cast<int>(clothingSections.size());
    }
    // Fills both lists from the data hub's outfit records (after it has loaded them).
    void ProcessSections();
};

}  // namespace huck

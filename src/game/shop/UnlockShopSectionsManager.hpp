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
    int itemsPerSection = 9;  // the items of a section that can be unlocked (the shop's grid)
    engine::Ref<GameData> gameData;
    // The two teams' slots in unlock order: Body, Shorts, TShirt, Boots, Cap, Gloves. The very slot
    // objects of the outfit records.
    std::vector<std::shared_ptr<ClothingItem>> clothingSections;
    std::vector<std::shared_ptr<ClothingItem>> OpponentClothing;

    void Awake() override;
    void Start() override { ProcessSections(); }

    // One rewarded video's share of a section's opening.
    float ProgressIncrement() const { return 1.0f / static_cast<float>(needGamesToWinToOpen); }
    // Position of the first locked player section, or the number of sections when all are open.
    int NextUnlockingSection() const;
    bool CanUnlockSections() const {
        return NextUnlockingSection() < static_cast<int>(clothingSections.size());
    }
    // Fills both lists from the data hub's outfit records (after it has loaded them).
    void ProcessSections();
    // Adds one increment to the saved progress; true when the next section can now open (a
    // progress of 1 or more).
    bool AddProgressIncrement();
    // Opens the next section: the progress starts again from 0 (saved) and the section's slot is
    // unlocked. The outfits are saved with the free item that follows, or with the next outfit save.
    void UnlockNextSection();
    // The free item of a section just opened: one of its locked items, drawn at random, unlocked,
    // picked and saved. The item's index, or -1 when the section has none locked (or is no section).
    int UnlockRandomItem(int section);
};

}  // namespace huck

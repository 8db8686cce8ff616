#pragma once
#include <string>
#include <vector>

namespace huck {

class GameData;
struct ClothingItem;

// The two teams' outfits in their files: one file per slot under the data hub's slot keys, and a
// file per team ("UserClothes", "OpponentClothes") holding the record's base only, never read.
class ClothesStorage {
public:
    // Writes all fourteen files. For a new player (no "uBody" file) the missing outfit records are
    // created first.
    static void Save(GameData& gameData);
    // Rebuilds both outfits from the slot files, writing the defaults first for a new player. A slot
    // whose file is missing or cannot be read (and has no last good copy) keeps its new-slot values.
    static void Load(GameData& gameData);

    // Clamps a slot to the bounds the rules assume; one line per repaired member. `colorCount` is
    // the length of the colour list its item index picks from (0 when unknown).
    static std::vector<std::string> RepairOutOfBounds(ClothingItem& item, bool playerBody, int colorCount);
};

}  // namespace huck

#include "game/shop/ClothesStorage.hpp"

#include <array>
#include <memory>

#include "engine/device/Log.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RecordStore.hpp"
#include "game/shop/ClothColorManager.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "outfits";

// One slot of an outfit record with its storage key, in file order.
struct SlotFile {
    const std::string& key;
    std::shared_ptr<ClothingItem>& slot;
};

std::array<SlotFile, 6> PlayerSlots(GameData& g, ClothingState& s) {
    return {{{g.userBody, s.Body},
             {g.userShorts, s.Shorts},
             {g.userTShirt, s.TShirt},
             {g.userBoots, s.Boots},
             {g.userCap, s.Cap},
             {g.userGloves, s.Gloves}}};
}

std::array<SlotFile, 6> OpponentSlots(GameData& g, ClothingState& s) {
    return {{{g.opBody, s.Body},
             {g.opShorts, s.Shorts},
             {g.opTShirt, s.TShirt},
             {g.opBoots, s.Boots},
             {g.opCap, s.Cap},
             {g.opGloves, s.Gloves}}};
}

void SaveTeam(GameData& g, const std::string& wholeKey, ClothingState& state,
              const std::array<SlotFile, 6>& slots) {
    RecordStore& records = g.Records();
    records.Save(wholeKey, state);
    for (const SlotFile& file : slots) {
        if (file.slot) records.Save(file.key, *file.slot);
    }
}

// True when a slot file has to be written again: it was missing, unreadable (and is now kept
// aside), read from its last good copy, or repaired.
bool LoadTeam(GameData& g, ClothingState& state, const std::array<SlotFile, 6>& slots, bool player) {
    bool rewrite = false;
    RecordStore& records = g.Records();
    const int colorCount =
        g.clothColorManager ? static_cast<int>(g.clothColorManager->ColorContainers().size()) : 0;
    for (const SlotFile& file : slots) {
        RecordRead<ClothingItem> read = records.Load<ClothingItem>(file.key);
        if (read.origin != RecordOrigin::Stored) rewrite = true;
        if (read.origin != RecordOrigin::Stored && read.origin != RecordOrigin::Backup) {
            if (read.origin == RecordOrigin::Missing)
                engine::Log::Warning(MODULE, file.key + " is missing; that slot starts new");
            continue;
        }
        const bool playerBody = player && &file.slot == &state.Body;
        const std::vector<std::string> repairs =
            ClothesStorage::RepairOutOfBounds(read.record, playerBody, colorCount);
        if (!repairs.empty()) {
            rewrite = true;
            records.KeepCopyAside(file.key, read.origin);
            for (const std::string& line : repairs)
                engine::Log::Warning(MODULE, file.key + " repaired: " + line);
        }
        if (read.origin == RecordOrigin::Stored) records.KeepLastGoodCopy(file.key, read.record);
        file.slot = std::make_shared<ClothingItem>(std::move(read.record));
    }
    return rewrite;
}

}  // namespace

std::vector<std::string> ClothesStorage::RepairOutOfBounds(ClothingItem& item, bool playerBody,
                                                           int colorCount) {
    std::vector<std::string> repairs;
    const auto size = item.UnlockedItemIndex.size();
    if (size != static_cast<std::size_t>(ClothingItem::UNLOCKED_ITEM_COUNT)) {
        // Entries past the end are dropped; missing ones are locked.
        item.UnlockedItemIndex.resize(ClothingItem::UNLOCKED_ITEM_COUNT, false);
        repairs.push_back("UnlockedItemIndex of " + std::to_string(size) + " entries -> " +
                          std::to_string(ClothingItem::UNLOCKED_ITEM_COUNT));
    }
    if (!item.UnlockedItemIndex[0]) {
        item.UnlockedItemIndex[0] = true;
        repairs.push_back("UnlockedItemIndex[0] false -> true (item 0 is free)");
    }
    // Item 0 is always there to fall back on: the free item, no garment shown.
    if (item.ItemIndex < 0 || (colorCount > 0 && item.ItemIndex >= colorCount)) {
        repairs.push_back("ItemIndex " + std::to_string(item.ItemIndex) + " -> 0");
        item.ItemIndex = 0;
    }
    if (playerBody && !item.UnlockedState) {
        item.UnlockedState = true;
        repairs.push_back("UnlockedState of the body false -> true (the body section is always open)");
    }
    return repairs;
}

void ClothesStorage::Save(GameData& g) {
    if (!g.Records().Exists(g.userBody)) {
        // A new player.
        if (!g.UserClothingState()) g.SetUserClothingState(std::make_shared<ClothingState>(false));
        if (!g.OpponentClothingState()) g.SetOpponentClothingState(std::make_shared<ClothingState>(true));
    }
    if (const auto player = g.UserClothingState())
        SaveTeam(g, g.userClothesKey, *player, PlayerSlots(g, *player));
    else
        engine::Log::Error(MODULE, "no player outfit to save");
    if (const auto opponent = g.OpponentClothingState())
        SaveTeam(g, g.opponentClothesKey, *opponent, OpponentSlots(g, *opponent));
    else
        engine::Log::Error(MODULE, "no opponent outfit to save");
}

void ClothesStorage::Load(GameData& g) {
    if (!g.Records().Exists(g.userBody)) Save(g);

    auto player = std::make_shared<ClothingState>(false);
    const bool rewritePlayer = LoadTeam(g, *player, PlayerSlots(g, *player), true);
    g.SetUserClothingState(player);

    auto opponent = std::make_shared<ClothingState>(true);
    const bool rewriteOpponent = LoadTeam(g, *opponent, OpponentSlots(g, *opponent), false);
    g.SetOpponentClothingState(opponent);

    // Make the files whole again at once: a slot file left missing (say "uBody", kept aside) would
    // otherwise make the next start take the player for a new one and reset every slot.
    if (rewritePlayer || rewriteOpponent) Save(g);
}

// The data hub's outfit load and save, defined here beside the storage they use.
void GameData::LoadUserClothes() { ClothesStorage::Load(*this); }

void GameData::SaveUserClothes() { ClothesStorage::Save(*this); }

}  // namespace huck

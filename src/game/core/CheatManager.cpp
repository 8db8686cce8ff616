/*
 * Writes the switched-on groups of cheat values into the game data hub. Awake finds the hub, and
 * ProcessCheats then passes plain numbers straight to its setters. Outfits take one step more:
 * Fill turns the flat colour and switch fields into the manager's own ClothingState, and that
 * object goes to the hub.
 */
#include "game/core/CheatManager.hpp"

#include "game/data/GameData.hpp"

namespace huck {

namespace {

// One team's switches and colour indices, in the order the outfit is filled.
struct OutfitCheat {
    // The initialisers in ProcessCheats are positional and follow this order, gloves and T-shirt
    // before shorts, unlike the fields in the manager. Swapping two bool and int pairs would still
    // compile but would dress the wrong slot.
    int bodyColorIndex;
    bool bootsEnabled;
    int bootsColorIndex;
    bool glovesEnabled;
    int glovesColorIndex;
    bool tShirtEnabled;
    int tShirtColorIndex;
    bool shortsEnabled;
    int shortsColorIndex;
    bool capEnabled;
    int capColorIndex;
};

void Fill(ClothingState& outfit, const OutfitCheat& c) {
    const auto set = [](const std::shared_ptr<ClothingItem>& slot, bool unlocked, int index) {
        slot->UnlockedState = unlocked;
        slot->ItemIndex = index;
    };
    // The body has no switch here, so its UnlockedState stays as it was.
    outfit.Body->ItemIndex = c.bodyColorIndex;
    set(outfit.Boots, c.bootsEnabled, c.bootsColorIndex);
    set(outfit.Gloves, c.glovesEnabled, c.glovesColorIndex);
    set(outfit.TShirt, c.tShirtEnabled, c.tShirtColorIndex);
    set(outfit.Shorts, c.shortsEnabled, c.shortsColorIndex);
    set(outfit.Cap, c.capEnabled, c.capColorIndex);
}

}  // namespace

void CheatManager::Awake() {
    // A reference that is already set is kept.
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void CheatManager::ProcessCheats() {
    if (!cheatsEnabled || !gameData) return;
    GameData& d = *gameData;
    if (cheatInLevel) d.SetLevel(level);
    if (cheatInLeague) {
        d.SetCurrentChampionshipIndex(championship);
        d.SetCurrentLeagueIndex(league);
        d.SetCurrentLeaguePos(leaguePos);
    }
    if (cheatInScore) {
        d.SetPlayerScore(playerScore);
        d.SetOpponentScore(opponentScore);
    }
    if (cheatInPlayerClothing && playerClothingState) {
        Fill(*playerClothingState,
             {playerBodyColorIndex, playerBootsEnabled, playerBootsColorIndex, playerGlovesEnabled,
              playerGlovesColorIndex, playerTShirtEnabled, playerTShirtColorIndex, playerShortsEnabled,
              playerShortsColorIndex, playerCapEnabled, playerCapColorIndex});
        // The setter saves at once, so the state has to be filled before this call.
        d.SetUserClothingState(playerClothingState);
    }
    if (cheatInOpponentClothing && opponentClothingState) {
        Fill(*opponentClothingState,
             {opponentBodyColorIndex, opponentBootsEnabled, opponentBootsColorIndex, opponentGlovesEnabled,
              opponentGlovesColorIndex, opponentTShirtEnabled, opponentTShirtColorIndex, opponentShortsEnabled,
              opponentShortsColorIndex, opponentCapEnabled, opponentCapColorIndex});
        d.SetOpponentClothingState(opponentClothingState);
    }
    if (cheatInMoney) d.SetMoney(money);
}

}  // namespace huck

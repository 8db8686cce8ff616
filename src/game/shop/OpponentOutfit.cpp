/*
 * Chooses the opponent's body colour, garment colour and worn garments by changing the outfit
 * records held in the game data. Colours go into ItemIndex through NextColor, which keeps clear of
 * both the present colour and the player's; worn garments go into UnlockedState.
 * UpdateOpponentsOutfit does all three steps and saves, while the two CheckShould methods act only
 * on a clash with the player and leave saving to their caller.
 */
#include "game/shop/OpponentOutfit.hpp"

#include <string>

#include "engine/device/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "outfits";

// Garments the opponent may wear, by league index: shorts and T-shirt, then boots and cap, then gloves.
constexpr int SLOT_LIMIT_BY_LEAGUE[] = {3, 5, 6};

int ColorCount(const GameData& g) {
    // A count of 0 makes NextColor log an error and keep the present colour.
    return g.clothColorManager ? static_cast<int>(g.clothColorManager->ColorContainers().size()) : 0;
}

bool HaveBothOutfits(const GameData& g) {
    if (g.userData.clothingState && g.userData.opponentClothingState) return true;
    engine::Log::Error(MODULE, "the outfits are not loaded");
    return false;
}

}  // namespace

// Walks round the list in steps of one random length until it meets an index that is neither
// `start` nor `avoid`. With 9 colours, start 7, avoid 1 and step 3, it reaches 1, which is
// refused, and then returns 4.
int OpponentOutfit::NextColor(int start, int avoid, int count, engine::Random& random) {
    if (count < 3) {
        engine::Log::Error(MODULE, "the colour list holds " + std::to_string(count) +
                                       " colours; a new colour needs at least 3");
        return start;
    }
    const int step = random.Range(1, 4);
    auto advance = [count](int index) { return index + 1 >= count ? 0 : index + 1; };
    int index = start;
    // Steps of one length visit at most `count` colours before they repeat.
    for (int walked = 0; walked < count; ++walked) {
        for (int s = 0; s < step; ++s) index = advance(index);
        if (index != start && index != avoid) return index;
    }
    // That step only cycles through start and avoid (a very short list): take single steps.
    for (index = advance(start); index == start || index == avoid;) index = advance(index);
    // The single steps end because at least three colours leave one free. With 4 colours, start 0,
    // avoid 2 and step 2, the walk above meets only 2 and 0, and this search then gives 1.
    return index;
}

void OpponentOutfit::CheckShouldUpdateOpponentColor(GameData& g) {
    if (!HaveBothOutfits(g)) return;
    if (g.userData.opponentClothingState->Body->ItemIndex == g.userData.clothingState->Body->ItemIndex)
        UpdateOpponentColor(g);
}

void OpponentOutfit::CheckShouldUpdateOpponentOutfitColor(GameData& g) {
    if (!HaveBothOutfits(g)) return;
    // The T-shirt stands for the whole outfit, since UpdateOpponentOutfitColor gives all five
    // garments the same index.
    if (g.userData.opponentClothingState->TShirt->ItemIndex == g.userData.clothingState->TShirt->ItemIndex)
        UpdateOpponentOutfitColor(g);
}

void OpponentOutfit::UpdateOpponentsOutfit(GameData& g) {
    UpdateOpponentColor(g);
    UpdateOpponentOutfit(g);
    UpdateOpponentOutfitColor(g);
    // Saving comes last so that the files hold the result of all three steps.
    g.SaveUserClothes();
}

void OpponentOutfit::UpdateOpponentColor(GameData& g) {
    if (!HaveBothOutfits(g)) return;
    ClothingItem& body = *g.userData.opponentClothingState->Body;
    body.ItemIndex = NextColor(body.ItemIndex, g.userData.clothingState->Body->ItemIndex, ColorCount(g),
                               g.scene().random());
}

void OpponentOutfit::UpdateOpponentOutfitColor(GameData& g) {
    if (!HaveBothOutfits(g)) return;
    ClothingState& opponent = *g.userData.opponentClothingState;
    const int color = NextColor(opponent.TShirt->ItemIndex, g.userData.clothingState->TShirt->ItemIndex,
                                ColorCount(g), g.scene().random());
    // The list copies the shared pointers, not the items, so the writes reach the opponent's
    // record. The body keeps its own colour.
    for (const auto& slot : {opponent.Shorts, opponent.TShirt, opponent.Boots, opponent.Cap, opponent.Gloves})
        slot->ItemIndex = color;
}

void OpponentOutfit::UpdateOpponentOutfit(GameData& g) {
    huck::UnlockShopSectionsManager* sections = g.UnlockShopSectionsManager().Get();
    if (!sections) {
        engine::Log::Error(MODULE, "no section unlock manager: the opponent's garments stay as they are");
        return;
    }
    std::vector<std::shared_ptr<ClothingItem>>& slots = sections->OpponentClothing;
    // Everything is switched off first, so slots beyond the league's limit, or all of them for a
    // league index outside the table, end up not worn.
    for (const auto& slot : slots) slot->UnlockedState = false;

    const huck::ChampionshipManager* championships = g.ChampionshipManager().Get();
    const Championship* current = championships ? championships->CurrentChampionshipIfAny() : nullptr;
    // Without a manager or a current championship the league rules below apply.
    const bool worldCup = current && current->IsWorldCap;
    if (worldCup) {
        for (const auto& slot : slots) slot->UnlockedState = true;
        return;
    }
    const int league = g.userData.currentLeagueIndex;
    if (league < 0 || league >= static_cast<int>(std::size(SLOT_LIMIT_BY_LEAGUE))) return;
    const int limit = std::min(SLOT_LIMIT_BY_LEAGUE[league], static_cast<int>(slots.size()));
    // Slot 0 is passed over and stays off. The limit is exclusive: 3 covers slots 1 and 2, and 6
    // covers slots 1 to 5.
    for (int i = 1; i < limit; ++i) {
        const int next = sections->NextUnlockingSection();
        bool wear = false;
        // If the next section to open is 3, slots 1 and 2 are worn by chance, slot 3 depends on
        // the unlock progress, and later slots stay off.
        if (i < next)
            wear = g.scene().random().Value() <= WEAR_OPENED_SECTION_CHANCE;
        else if (i == next)
            wear = g.userData.sectionUnlockProgress >= WEAR_OPENING_SECTION_PROGRESS;
        slots[static_cast<std::size_t>(i)]->UnlockedState = wear;
    }
}

}  // namespace huck

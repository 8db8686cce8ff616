// The outfits on the field, through the game scene: every figure of a side wears that side's record,
// painted through the side's shared materials and re-dressed in the very frame a record changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "game/data/ClothingState.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ClothingInGame.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

// Adds nothing to its base, which supplies the services and data folder; it only gives these tests
// a suite name.
class OutfitOnFiguresTest : public huck_test::TempDataFolder {};

// Collects the figures that exist at the moment of the call as plain pointers. After a level
// change the list has to be gathered again, as the last test does.
std::vector<Stickman*> Side(engine::Scene& scene, bool opponent) {
    std::vector<Stickman*> out;
    for (Stickman* s : scene.FindObjectsOfType<Stickman>())
        if (s->isOpponent == opponent) out.push_back(s);
    return out;
}

// The colour a garment is drawn in: its first piece's material.
glm::vec4 DrawnColor(const engine::GameObject& garment) {
    // A garment with no renderer or no material yields -1 in every channel, which cannot equal a
    // record's colour, so the comparison fails clearly instead of reading a null pointer.
    const auto renderers = garment.GetComponentsInChildren<engine::MeshRenderer>(true);
    return renderers.empty() || !renderers.front()->sharedMaterial ? glm::vec4(-1.0f)
                                                                   : renderers.front()->sharedMaterial->color;
}

// Opens the slot, marks the item as owned and puts it on, all in the live record. The item must be
// a valid index into UnlockedItemIndex, as it is used unchecked.
void Give(ClothingItem& slot, int item) {
    slot.UnlockedState = true;
    slot.UnlockedItemIndex[static_cast<std::size_t>(item)] = true;
    slot.ItemIndex = item;
}

TEST_F(OutfitOnFiguresTest, PickingAnItemRecoloursAndDressesEveryFigureOfThatSideInTheSameFrame) {
    // The level is stored before the run is built, so the run can start from it.
    GameSceneRun::SaveLevel(*services, 3);
    GameSceneRun run{*services};
    run.Start();
    run.Step();
    const ClothColorManager& colors = *run.data->ClothColorManager();
    const std::vector<Stickman*> players = Side(run.scene, false);
    const std::vector<Stickman*> opponents = Side(run.scene, true);
    ASSERT_GE(players.size(), 3u);
    ASSERT_FALSE(opponents.empty());
    // Establishes the starting point: without it, a shirt that had been on all along would pass
    // the check after the pick.
    for (Stickman* s : players) ASSERT_FALSE(s->clothing->tShirt->activeSelf()) << "a new player wears none";
    // Kept from before the pick, to show later that the player's change did not spill over to the
    // other side.
    const glm::vec4 opponentShirt = DrawnColor(*opponents.front()->clothing->tShirt);

    // As the shop's pick does: the record changes, then one frame.
    ClothingState& player = *run.data->UserClothingState();
    // Shirt and body get different items, 3 and 5, so code that used one slot's index for the
    // other would give the wrong colour.
    Give(*player.TShirt, 3);
    Give(*player.Body, 5);
    run.Step();

    const ColorContainer& shirt = colors.colorContainers[3];
    const ColorContainer& body = colors.colorContainers[5];
    for (Stickman* s : players) {
        EXPECT_TRUE(s->clothing->tShirt->activeSelf());
        // The first garment colour is the one expected on the garment's first piece.
        EXPECT_EQ(DrawnColor(*s->clothing->tShirt), shirt.colors[0]);
        EXPECT_FALSE(s->clothing->cap->activeSelf()) << "only the picked section changes";
    }
    // The body colour sits in one material for the whole side, so it is checked once and not per
    // figure. The flag colours follow the body's record, 5, and not the shirt's.
    EXPECT_EQ(colors.playerBody->color, body.bodyColor);
    EXPECT_EQ(colors.PlayerFlagColor(), body.flagColor);
    EXPECT_EQ(colors.PlayerFlagTextColor(), body.flagTextColor);
    // The other side keeps its outfit.
    EXPECT_EQ(DrawnColor(*opponents.front()->clothing->tShirt), opponentShirt);
    // One index reads two lists: the opponent's flag colour comes from opponentColorContainers,
    // while its body colour comes from colorContainers. The second list must therefore be long
    // enough for any opponent body item.
    const int opponentBody = run.data->OpponentClothingState()->Body->ItemIndex;
    EXPECT_EQ(colors.OpponentFlagColor(),
              colors.opponentColorContainers[static_cast<std::size_t>(opponentBody)].flagColor);
    EXPECT_EQ(colors.opponentBody->color,
              colors.colorContainers[static_cast<std::size_t>(opponentBody)].bodyColor)
        << "both sides' bodies come from the player list";
}

TEST_F(OutfitOnFiguresTest, AGarmentShowsOnlyWhenItsSlotIsOnWithAnItemOtherThanNone) {
    struct Case {
        const char* name;
        bool opponent;
        bool unlocked;
        int item;
        bool shown;
    };
    // A garment shows when the slot is unlocked and the item is not 0. Item 3 in an open slot
    // shows, item 0 in an open slot does not, and colour 4 in a closed slot does not either.
    const Case cases[] = {
        {"player item 3", false, true, 3, true},
        {"player item 0 is no garment", false, true, 0, false},
        {"opponent wearing colour 4", true, true, 4, true},
        {"opponent slot off, colour 4", true, false, 4, false},
    };
    GameSceneRun::SaveLevel(*services, 3);
    GameSceneRun run{*services};
    run.Start();
    // All cases share one run. Each sets both fields of its side's cap before stepping, so nothing
    // left over from an earlier case affects the result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClothingState& state =
            c.opponent ? *run.data->OpponentClothingState() : *run.data->UserClothingState();
        state.Cap->UnlockedState = c.unlocked;
        state.Cap->ItemIndex = c.item;
        run.Step();
        for (Stickman* s : Side(run.scene, c.opponent)) EXPECT_EQ(s->clothing->cap->activeSelf(), c.shown);
    }
}

TEST_F(OutfitOnFiguresTest, FiguresOfTheNextLevelComeDressed) {
    GameSceneRun::SaveLevel(*services, 3);
    GameSceneRun run{*services};
    run.Start();
    // The shorts go on in the current level, and the record is not touched again, so the next
    // level's figures must take their outfit from it.
    Give(*run.data->UserClothingState()->Shorts, 2);
    run.Step();
    run.core->NextLevel();
    run.Step(2);
    // Gathered after the change of level, so these are the figures now on the field and not
    // pointers kept from before.
    const std::vector<Stickman*> players = Side(run.scene, false);
    ASSERT_FALSE(players.empty());
    for (Stickman* s : players) {
        EXPECT_TRUE(s->clothing->shorts->activeSelf());
        EXPECT_EQ(DrawnColor(*s->clothing->shorts),
                  run.data->ClothColorManager()->colorContainers[2].colors[0]);
    }
}

}  // namespace
}  // namespace huck

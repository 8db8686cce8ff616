// The opponent team's colours and garments between matches.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/device/Json.hpp"
#include "engine/device/Random.hpp"
#include "game/shop/OpponentOutfit.hpp"
#include "support/HubTest.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

// Tries every start and avoided colour for several list lengths, twelve draws each, since the
// choice is random. The result must be a valid index and differ from both inputs.
TEST(OpponentColourWalk, AlwaysEndsOnAThirdColour) {
    engine::Random random(11);
    for (const int count : {3, 4, 5, 6, 7, 9, 10}) {
        // For a count of 3 this gives starts 0 to 4, of which 3 and 4 are not indices. The result
        // must still fall inside the list.
        for (int start = 0; start <= count + 1; ++start) {  // also a start beyond the list
            for (int avoid = 0; avoid < count; ++avoid) {
                for (int draw = 0; draw < 12; ++draw) {
                    const int color = OpponentOutfit::NextColor(start, avoid, count, random);
                    ASSERT_GE(color, 0);
                    ASSERT_LT(color, count);
                    ASSERT_NE(color, start) << "count " << count << " avoid " << avoid;
                    ASSERT_NE(color, avoid) << "count " << count << " start " << start;
                }
            }
        }
    }
}

// With two colours, start 1 and avoided 0 use up the whole list. NextColor then returns the start
// unchanged instead of searching on, and leaves a log line.
TEST(OpponentColourWalk, WithoutAThirdColourTheStartStaysAndIsLogged) {
    engine::Random random(3);
    // Must be in place before the call whose message it is to hold.
    huck_test::LogCapture log;
    EXPECT_EQ(OpponentOutfit::NextColor(1, 0, 2, random), 1);
    EXPECT_TRUE(log.Contains("a new colour needs at least 3"));
}

class OpponentOutfitTest : public huck_test::HubTest {
protected:
    // The base setup comes first because it provides the hub that is stepped here.
    void SetUp() override {
        HubTest::SetUp();
        hub->Step();  // the section lists fill on the first frame
    }

    // Both helpers return references to the live records, so an assignment through them is what
    // the outfit code reads next.
    ClothingState& Player() { return *data->UserClothingState(); }
    ClothingState& Opponent() { return *data->OpponentClothingState(); }

    // Slot positions (0 Body .. 5 Gloves) the opponent wore in any of `rounds` re-dressings.
    std::set<int> SlotsEverWorn(int rounds) {
        // Gathers the union over all rounds, because a single re-dressing may leave out a slot
        // that it was allowed to wear. It shows what can be worn, not what is worn each time.
        std::set<int> worn;
        for (int r = 0; r < rounds; ++r) {
            OpponentOutfit::UpdateOpponentOutfit(*data);
            const auto& slots = hub->sections->OpponentClothing;
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i]->UnlockedState) worn.insert(static_cast<int>(i));
        }
        return worn;
    }
};

TEST_F(OpponentOutfitTest, LevelStartChangesOnlyAColourThatEqualsThePlayers) {
    struct Case {
        int player, opponent;
        bool changes;
    };
    // A clash at 1 or at 4 must be resolved, while 0 against 1 and 4 against 5 must leave the
    // opponent exactly as it was.
    for (const Case c : {Case{1, 1, true}, Case{0, 1, false}, Case{4, 4, true}, Case{4, 5, false}}) {
        Player().Body->ItemIndex = c.player;
        Opponent().Body->ItemIndex = c.opponent;
        // The T-shirt is the only player garment set here, and the opponent's five garments share
        // one colour, so this one pair decides whether the garment check sees a clash.
        Player().TShirt->ItemIndex = c.player;
        for (const auto& slot :
             {Opponent().Shorts, Opponent().TShirt, Opponent().Boots, Opponent().Cap, Opponent().Gloves})
            slot->ItemIndex = c.opponent;

        // Body and garments are checked by separate calls; neither one stands in for the other.
        OpponentOutfit::CheckShouldUpdateOpponentColor(*data);
        OpponentOutfit::CheckShouldUpdateOpponentOutfitColor(*data);
        if (c.changes) {
            EXPECT_NE(Opponent().Body->ItemIndex, c.player);
            EXPECT_NE(Opponent().TShirt->ItemIndex, c.player);
        } else {
            EXPECT_EQ(Opponent().Body->ItemIndex, c.opponent);
            EXPECT_EQ(Opponent().TShirt->ItemIndex, c.opponent);
        }
    }
}

// Each round starts from the colour the previous round left, so forty rounds walk through many
// starting points. The new colour must differ from the last one and from the player's 2, and be
// the same on all five garments.
TEST_F(OpponentOutfitTest, GarmentColourIsOneNewColourOnAllFiveGarments) {
    Player().TShirt->ItemIndex = 2;
    for (int round = 0; round < 40; ++round) {
        const int previous = Opponent().TShirt->ItemIndex;
        OpponentOutfit::UpdateOpponentOutfitColor(*data);
        const int color = Opponent().TShirt->ItemIndex;
        EXPECT_NE(color, previous);
        EXPECT_NE(color, 2);
        for (const auto& slot : {Opponent().Shorts, Opponent().Boots, Opponent().Cap, Opponent().Gloves})
            EXPECT_EQ(slot->ItemIndex, color);
        EXPECT_EQ(Opponent().Body->ItemIndex, 1);  // the body colour is a walk of its own
    }
}

TEST_F(OpponentOutfitTest, GarmentsWornGrowWithTheLeagueAndAreFullInTheWorldCup) {
    for (const auto& slot : hub->sections->clothingSections)
        slot->UnlockedState = true;  // every section open
    struct Case {
        int championship, league;
        std::set<int> worn;
    };
    // Each entry is championship, league and the slots that may be worn. In championship 0 the
    // range grows from slots 1-2 in league 0 to slots 1-4 in league 1; league 2 of championship 1
    // reaches slots 1-5. Leagues 3 and 7 give no garments there, whereas championship 2 gives all
    // six slots whatever the league.
    const Case cases[] = {
        {0, 0, {1, 2}}, {0, 1, {1, 2, 3, 4}},       {1, 2, {1, 2, 3, 4, 5}},    {0, 3, {}},
        {1, 7, {}},     {2, 0, {0, 1, 2, 3, 4, 5}}, {2, 5, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        data->userData.currentChampionshipIndex = c.championship;
        data->userData.currentLeagueIndex = c.league;
        // Two hundred rounds make it very unlikely that a permitted slot never turns up. Comparing
        // whole sets also catches a slot that should not appear.
        EXPECT_EQ(SlotsEverWorn(200), c.worn) << "championship " << c.championship << " league " << c.league;
    }
    // The world cup dresses every slot every time.
    data->userData.currentChampionshipIndex = 2;
    OpponentOutfit::UpdateOpponentOutfit(*data);
    for (const auto& slot : hub->sections->OpponentClothing) EXPECT_TRUE(slot->UnlockedState);
}

TEST_F(OpponentOutfitTest, SectionBeingOpenedIsWornFromSixtyPercentProgress) {
    // A new player: only the body is open, so the shorts are the section being opened.
    ASSERT_EQ(hub->sections->NextUnlockingSection(), 1);
    // The limit itself counts: 0.6 dresses the slot, and 0.59 further down does not.
    data->userData.sectionUnlockProgress = 0.6f;
    EXPECT_EQ(SlotsEverWorn(50), (std::set<int>{1}));
    // The set above only shows that slot 1 was worn at least once. This loop demands it in every
    // re-dressing.
    for (int r = 0; r < 20; ++r) {
        OpponentOutfit::UpdateOpponentOutfit(*data);
        EXPECT_TRUE(hub->sections->OpponentClothing[1]->UnlockedState);
    }
    data->userData.sectionUnlockProgress = 0.59f;
    EXPECT_EQ(SlotsEverWorn(50), (std::set<int>{}));
}

// UpdateOpponentsOutfit, with the extra s, is the whole step after a match: body colour, garment
// colour, worn slots and saving. UpdateOpponentOutfit, used in the tests above, is called there
// for the worn slots alone.
TEST_F(OpponentOutfitTest, RedressingAfterAMatchChangesBothColoursAndSavesTheFiles) {
    // The player stays on colour 0 in both, so every new body colour has to avoid 0 as well as its
    // own previous value.
    Player().Body->ItemIndex = 0;
    Player().TShirt->ItemIndex = 0;
    for (int match = 0; match < 10; ++match) {
        const int body = Opponent().Body->ItemIndex;
        const int garments = Opponent().TShirt->ItemIndex;
        OpponentOutfit::UpdateOpponentsOutfit(*data);
        EXPECT_NE(Opponent().Body->ItemIndex, body);
        EXPECT_NE(Opponent().Body->ItemIndex, 0);
        EXPECT_NE(Opponent().TShirt->ItemIndex, garments);
        // Read from disk right after the call, with no separate save in between, so the stored
        // values must already match the records in memory.
        const engine::Json stored = engine::Json::parse(huck_test::ReadText(huck_test::FileOf(*services, "oBody")));
        EXPECT_EQ(stored["ItemIndex"], Opponent().Body->ItemIndex);
        const engine::Json shorts = engine::Json::parse(huck_test::ReadText(huck_test::FileOf(*services, "oShorts")));
        EXPECT_EQ(shorts["ItemIndex"], Opponent().Shorts->ItemIndex);
        EXPECT_EQ(shorts["UnlockedState"], Opponent().Shorts->UnlockedState);
    }
}

}  // namespace

// The outfit files: a new player's defaults byte for byte, a restart, and slot files that are
// damaged, missing or out of bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Json.hpp"
#include "game/data/RecordStore.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;
using huck_test::FileOf;
using huck_test::GameHub;
using huck_test::ReadText;
using huck_test::WriteText;

namespace {

// The player's six slots start with u, the opponent's with o; each key names a slot file of its
// own.
const std::vector<std::string> SLOT_KEYS = {"uBody", "uShorts", "uTShirt", "uBoots", "uCap", "uGloves",
                                            "oBody", "oShorts", "oTShirt", "oBoots", "oCap", "oGloves"};

// Rebuilds a slot file as exact text, so member order, spacing and the 1000 flags all count in the
// comparison.
std::string SlotText(bool unlocked, int itemIndex) {
    std::string text = std::string(R"({"dataVersion":0,"UnlockedState":)") + (unlocked ? "true" : "false") +
                       R"(,"ItemIndex":)" + std::to_string(itemIndex) + R"(,"UnlockedItemIndex":[true)";
    // Starts at 1 because the first flag, the free item, is already in the text above: 1 true and
    // 999 false.
    for (int i = 1; i < 1000; ++i) text += ",false";
    return text + "]}";
}

class ClothesStorageTest : public huck_test::TempDataFolder {
protected:
    // Files set aside have a name ending the tests cannot foresee, so they are found by how they
    // begin.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // rfind a starts-with test.
        for (const std::string& name : Entries(SettingsUtils::FolderPath(*services)))
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }
};

TEST_F(ClothesStorageTest, NewPlayerFilesHoldTheDefaultsByteForByte) {
    GameHub hub{*services};
    EXPECT_EQ(ReadText(FileOf(*services, "uBody")), SlotText(true, 0));
    // Player and opponent both start with an unlocked body but with different items, 0 and 1; the
    // other slots checked here start locked at 0.
    EXPECT_EQ(ReadText(FileOf(*services, "oBody")), SlotText(true, 1));
    EXPECT_EQ(ReadText(FileOf(*services, "uShorts")), SlotText(false, 0));
    EXPECT_EQ(ReadText(FileOf(*services, "oGloves")), SlotText(false, 0));
    // The whole-record file carries only a version; the outfit itself lives in the slot files.
    EXPECT_EQ(ReadText(FileOf(*services, "UserClothes")), R"({"dataVersion":0})");
    EXPECT_EQ(ReadText(FileOf(*services, "OpponentClothes")), R"({"dataVersion":0})");
    for (const std::string& key : SLOT_KEYS) {
        EXPECT_TRUE(std::filesystem::exists(FileOf(*services, key))) << key;
        // The last good copy must exist from the first start, not only after a later save.
        EXPECT_EQ(ReadText(FileOf(*services, RecordStore::BackupKey(key))), ReadText(FileOf(*services, key))) << key;
    }
    // The whole-record files are never read back, so they keep no last good copy.
    EXPECT_FALSE(std::filesystem::exists(FileOf(*services, RecordStore::BackupKey("UserClothes"))));
}

TEST_F(ClothesStorageTest, OutfitChangesSurviveARestart) {
    {
        // The inner scope ends this hub, so the one below can know the changes only from disk.
        GameHub hub{*services};
        ClothingState& player = *hub.data->UserClothingState();
        player.TShirt->UnlockedState = true;
        player.TShirt->ItemIndex = 3;
        player.TShirt->UnlockedItemIndex[3] = true;
        hub.data->OpponentClothingState()->Cap->UnlockedState = true;
        hub.data->OpponentClothingState()->Cap->ItemIndex = 5;
        // One call has to save the opponent's slots as well as the player's.
        hub.data->SaveUserClothes();
    }
    GameHub hub{*services};
    const ClothingState& player = *hub.data->UserClothingState();
    EXPECT_TRUE(player.TShirt->UnlockedState);
    EXPECT_EQ(player.TShirt->ItemIndex, 3);
    EXPECT_TRUE(player.TShirt->UnlockedItemIndex[3]);
    // The neighbouring flag stays false, so unlocking item 3 did not shift or widen the list.
    EXPECT_FALSE(player.TShirt->UnlockedItemIndex[4]);
    EXPECT_TRUE(hub.data->OpponentClothingState()->Cap->UnlockedState);
    EXPECT_EQ(hub.data->OpponentClothingState()->Cap->ItemIndex, 5);
    // A slot that was not touched comes back with its own default, which for the opponent's body
    // is 1.
    EXPECT_EQ(hub.data->OpponentClothingState()->Body->ItemIndex, 1);
}

TEST_F(ClothesStorageTest, DamagedSlotFileIsKeptAsideAndOnlyThatSlotFallsBack) {
    struct Case {
        const char* name;
        const char* bytes;
        // Also serves as the expected unlocked state, since the good copy is unlocked and a new
        // shirt slot is locked.
        bool keepBackup;
        int expectedItem;
    };
    // Damage is more than broken syntax: a wrong type, an absent member and a repeated member are
    // rejected as well. With a good copy the shirt returns as item 3, without one it starts again
    // at 0.
    const Case cases[] = {
        {"truncated, last good copy kept", R"({"dataVersion":0,"UnlockedState":tr)", true, 3},
        {"text for a number, last good copy kept", R"({"ItemIndex":"three"})", true, 3},
        {"a member missing, last good copy kept",
         R"({"dataVersion":0,"UnlockedState":false,"UnlockedItemIndex":[true]})", true, 3},
        {"a member given twice, last good copy kept",
         R"({"dataVersion":0,"UnlockedState":false,"ItemIndex":3,"ItemIndex":0,"UnlockedItemIndex":[true]})",
         true, 3},
        {"truncated, no last good copy", R"({"dataVersion":0,"Unlo)", false, 0},
        {"empty, no last good copy", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from an empty folder; a file set aside by an earlier row would spoil
        // the count of one below.
        std::filesystem::remove_all(SettingsUtils::FolderPath(*services));
        {
            GameHub hub{*services};
            hub.data->UserClothingState()->TShirt->UnlockedState = true;
            hub.data->UserClothingState()->TShirt->ItemIndex = 3;
            hub.data->UserClothingState()->Cap->ItemIndex = 2;
            hub.data->SaveUserClothes();
        }
        { GameHub cleanStart{*services}; }  // keeps the slots it read cleanly as their last good copies
        // Written after the clean start, so the last good copy already holds item 3 when the slot
        // file is damaged.
        WriteText(FileOf(*services, "uTShirt"), c.bytes);
        if (!c.keepBackup) std::filesystem::remove(FileOf(*services, RecordStore::BackupKey("uTShirt")));

        GameHub hub{*services};
        EXPECT_EQ(hub.data->UserClothingState()->TShirt->ItemIndex, c.expectedItem);
        EXPECT_EQ(hub.data->UserClothingState()->TShirt->UnlockedState, c.keepBackup);
        // The cap was saved as item 2 and must not be drawn into the shirt's fallback.
        EXPECT_EQ(hub.data->UserClothingState()->Cap->ItemIndex, 2);
        const auto aside = FilesStartingWith("uTShirt.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // The damaged bytes are kept exactly as found, even when there are none.
        EXPECT_EQ(ReadText(SettingsUtils::FolderPath(*services) + "/" + aside[0]), c.bytes);

        // The slot file is whole again, without waiting for the next outfit change.
        EXPECT_EQ(engine::Json::parse(ReadText(FileOf(*services, "uTShirt")))["ItemIndex"], c.expectedItem);
    }
}

TEST_F(ClothesStorageTest, UnreadableBodyFileDoesNotMakeANewPlayerNextTime) {
    {
        GameHub hub{*services};
        hub.data->UserClothingState()->Body->ItemIndex = 5;
        hub.data->UserClothingState()->TShirt->UnlockedState = true;
        hub.data->UserClothingState()->TShirt->ItemIndex = 3;
        hub.data->SaveUserClothes();
    }
    WriteText(FileOf(*services, "uBody"), "{");
    // With the slot file and its last good copy both unreadable, the body has nothing to fall back
    // on but its default.
    WriteText(FileOf(*services, RecordStore::BackupKey("uBody")), "{");
    {
        GameHub hub{*services};
        EXPECT_EQ(hub.data->UserClothingState()->Body->ItemIndex, 0);
        EXPECT_EQ(hub.data->UserClothingState()->TShirt->ItemIndex, 3);
    }
    // The second start is the point of the test: if the body lost in the first had been taken for
    // a new player, the shirt would be reset here.
    GameHub hub{*services};
    EXPECT_EQ(hub.data->UserClothingState()->Body->ItemIndex, 0);
    EXPECT_EQ(hub.data->UserClothingState()->TShirt->ItemIndex, 3);
    EXPECT_TRUE(hub.data->UserClothingState()->TShirt->UnlockedState);
}

TEST_F(ClothesStorageTest, SlotOutOfBoundsIsRepairedMemberByMember) {
    { GameHub hub{*services}; }
    // This is readable JSON with values out of bounds: a locked body, a negative index and 10
    // flags instead of 1000.
    const std::string stored =
        R"({"dataVersion":0,"UnlockedState":false,"ItemIndex":-3,)"
        R"("UnlockedItemIndex":[true,true,false,true,false,false,false,false,false,false]})";
    WriteText(FileOf(*services, "uBody"), stored);

    // Capturing starts before the hub is built, because the repairs are logged while it loads.
    huck_test::LogCapture log;
    GameHub hub{*services};
    const ClothingItem& body = *hub.data->UserClothingState()->Body;
    // The file says false, but the body slot has to be unlocked whatever was stored.
    EXPECT_TRUE(body.UnlockedState);
    EXPECT_EQ(body.ItemIndex, 0);
    // An assert, because the checks below index as far as 999.
    ASSERT_EQ(body.UnlockedItemIndex.size(), 1000u);
    // The stored flags keep their places, 1 and 3 unlocked and 2 locked, and the list is filled up
    // with false.
    EXPECT_TRUE(body.UnlockedItemIndex[1]);
    EXPECT_FALSE(body.UnlockedItemIndex[2]);
    EXPECT_TRUE(body.UnlockedItemIndex[3]);
    EXPECT_FALSE(body.UnlockedItemIndex[999]);
    EXPECT_TRUE(log.Contains("uBody repaired: UnlockedItemIndex of 10 entries -> 1000"));
    EXPECT_TRUE(log.Contains("uBody repaired: ItemIndex -3 -> 0"));
    // A repaired slot is set aside under another name than a damaged one, with its original text
    // unchanged.
    const auto aside = FilesStartingWith("uBody.json.before-repair-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(SettingsUtils::FolderPath(*services) + "/" + aside[0]), stored);
}

TEST_F(ClothesStorageTest, ItemIndexBeyondTheColourListFallsBackToTheFreeItem) {
    {
        GameHub hub{*services};
        // Index 40 lies well within the 1000 flags, so only the length of the colour list can rule
        // it out.
        hub.data->OpponentClothingState()->Body->ItemIndex = 40;  // the default list holds 10 colours
        hub.data->SaveUserClothes();
    }
    GameHub hub{*services};
    EXPECT_EQ(hub.data->OpponentClothingState()->Body->ItemIndex, 0);
}

TEST_F(ClothesStorageTest, MissingSlotFileStartsThatSlotNew) {
    {
        GameHub hub{*services};
        hub.data->OpponentClothingState()->Boots->ItemIndex = 6;
        // Saved with the same item as the boots, so the two results differ only because one file
        // is removed.
        hub.data->OpponentClothingState()->Cap->ItemIndex = 6;
        hub.data->SaveUserClothes();
    }
    std::filesystem::remove(FileOf(*services, "oBoots"));
    huck_test::LogCapture log;
    GameHub hub{*services};
    EXPECT_EQ(hub.data->OpponentClothingState()->Boots->ItemIndex, 0);
    EXPECT_EQ(hub.data->OpponentClothingState()->Cap->ItemIndex, 6);
    EXPECT_TRUE(log.Contains("oBoots is missing"));
}

}  // namespace

// The shop through the game scene, pressed as a player presses it: picking, the paid and the free
// roulette, prices and the money-needed panel, the get-money video, and runs cut short.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ShopPreviewFigure.hpp"
#include "game/shop/UI_GetMoneyShop.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_ShopItemButton.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/shop/UI_ShopSectionButton.hpp"
#include "game/shop/UI_ShopSectionUnlockCondition.hpp"
#include "game/shop/UI_UnlockRandomShopButton.hpp"
#include "game/ui/MoneyUI.hpp"
#include "game/ui/NeedMoneyUI.hpp"
#include "support/EventLogLines.hpp"
#include "support/GameSceneFixture.hpp"

using namespace huck;
using huck_test::GameSceneRun;

namespace {

constexpr int MATCH_LEVEL = 12;

// Open, or the same steps done by hand, fills `run` and `shop`, and the helpers below read through
// them. `shop` is a bare pointer into the running scene, so it must not be used once `run` is
// reset.
class ShopScreenTest : public huck_test::VideoScreenTest {
protected:
    ShopScreenTest() : VideoScreenTest(1.0f, 3.0f) {}
    // The looping tests call SetUp again by hand in the middle of a test, so Init is called only
    // when the social network is not initialized yet.
    void SetUp() override {
        VideoScreenTest::SetUp();
        if (!services->socialNetwork().IsInitialized()) services->socialNetwork().Init();
    }

    // A match level's start screen with `money`; `unlocked` items of the body section are unlocked.
    void Open(int money, std::vector<int> unlocked = {}, std::uint64_t seed = 1) {
        // The record must be in storage before the scene is built, because the scene starts from
        // what is saved there.
        GameSceneRun::SaveRecord(*services, [money](UserData& u) {
            u.level = MATCH_LEVEL;
            u.money = money;
        });
        run.emplace(*services);
        run->Start();
        // Seeding before Start would have no effect on the roulette, since the runner's own seed
        // would replace it.
        services->random().Seed(seed);  // the runner seeds it too, as it starts
        // The flags are set and saved before the shop opens, so its first price already counts
        // them: {1, 3} together with item 0 makes three unlocked items and gives prices[3].
        for (const int i : unlocked) Body()->UnlockedItemIndex[static_cast<std::size_t>(i)] = true;
        run->data->SaveUserClothes();
        shop = run->ui->shopScreeUI.Get();
        run->StepSeconds(0.5);
        run->ui->ActivateShopScreenUI();
        run->Step();
    }
    std::shared_ptr<ClothingItem> Slot(ShopSection s) const { return SlotOf(*run->data->UserClothingState(), s); }
    std::shared_ptr<ClothingItem> Body() const { return Slot(ShopSection::Body); }
    // Reads the item back from storage rather than from the scene's memory, which is how the tests
    // tell a saved change from one made only in memory. Null when nothing can be loaded under the
    // key.
    std::shared_ptr<ClothingItem> Stored(const std::string& key) {
        auto item = SettingsUtils::Load<ClothingItem>(*services, key);
        return item ? std::make_shared<ClothingItem>(*item) : nullptr;
    }
    // A missing record gives -1, so it fails a comparison instead of passing for a player with no
    // money.
    int StoredMoney() {
        auto stored = SettingsUtils::Load<UserData>(*services, UserData::USER_DATA_KEY);
        return stored ? stored->money : -1;
    }
    // The section's enum value is its index in sectionButtons, so the two orders have to agree.
    UI_ShopSectionButton& Section(ShopSection s) { return *shop->sectionButtons[static_cast<std::size_t>(s)]; }
    engine::GameObject& Item(ShopSection s, int i) { return Section(s).items[static_cast<std::size_t>(i)]->gameObject(); }
    engine::GameObject& UnlockButton() { return shop->unlockRandomButton->gameObject(); }
    // Goes through the nine items of a slot in ascending order. Expected lists must therefore be
    // sorted, and with item 0 unlocked from the start a single newly won item is found at position
    // 1.
    std::vector<int> UnlockedOf(const ClothingItem& slot) const {
        std::vector<int> out;
        for (int i = 0; i < 9; ++i)
            if (slot.UnlockedItemIndex[static_cast<std::size_t>(i)]) out.push_back(i);
        return out;
    }
    // Names of the events sent to the social network, read from the event log on disk in the order
    // they were written. Lines of other SDKs are skipped.
    std::vector<std::string> SocialEvents() {
        std::vector<std::string> names;
        for (const auto& line : huck_test::EventLogLines(services->eventLog().FilePath()))
            if (line["sdk"] == "social") names.push_back(line["name"].get<std::string>());
        return names;
    }
    int EventCount(const std::string& name) {
        const std::vector<std::string> events = SocialEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    UI_ShopScreen* shop = nullptr;
};

}  // namespace

// Six paid runs that differ only in their seed. Each one is followed frame by frame from the tap
// to the landing, then memory, storage, money, haptics and events are compared with the item it
// landed on.
TEST_F(ShopScreenTest, TheRouletteRunsOverLockedItemsOnlyAndUnlocksAndSavesTheOneItLandsOn) {
    // Items 0, 1 and 3 unlocked: the run goes 6, 4, 7, 2, 5, 8 (column order, unlocked ones skipped).
    const std::set<int> locked{2, 4, 5, 6, 7, 8};
    // Collects the final item of each seed; the check after the loop needs at least two different
    // ones.
    std::set<int> landings;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Open(1000, {1, 3}, seed);
        // Kept before the tap, because currentPrice moves on to the next price once the item is
        // unlocked.
        const int price = shop->currentPrice;
        EXPECT_EQ(price, shop->prices[3]);  // three items already unlocked
        // Clears earlier haptics so that the counts below belong to this run alone.
        haptics->ResetCounts();
        run->Tap(UnlockButton());
        ASSERT_TRUE(shop->RouletteRunning());
        EXPECT_TRUE(run->data->LockShop);
        EXPECT_FALSE(shop->unlockRandomButton->button->interactable);

        std::vector<int> highlights;
        while (shop->RouletteRunning()) {
            // An item stays highlighted for several frames but is recorded once, when the index
            // changes. A negative index means nothing is highlighted and is left out. Merging
            // equal neighbours hides no step here, as the six locked items are all different.
            const int h = shop->HighlightedIndex();
            if (h >= 0 && (highlights.empty() || highlights.back() != h)) highlights.push_back(h);
            // Every other item keeps its look: only the highlighted one is under the frame.
            for (int i = 0; i < 9; ++i) {
                if (i == h) continue;
                EXPECT_NE(Section(ShopSection::Body).items[static_cast<std::size_t>(i)]->State(),
                          ShopItemState::PickedForUnlock);
            }
            run->Step();
        }
        ASSERT_FALSE(highlights.empty());
        const std::vector<int> order{6, 4, 7, 2, 5, 8};
        // The run wraps around after six steps: the seventh highlight (k = 6) is order[0], item 6,
        // again.
        for (std::size_t k = 0; k < highlights.size(); ++k) EXPECT_EQ(highlights[k], order[k % order.size()]);
        const int landed = highlights.back();
        EXPECT_EQ(landed, shop->RouletteLandingIndex());
        EXPECT_TRUE(locked.count(landed));
        landings.insert(landed);
        // The first item lights up without a tick, so eight highlights would give seven light
        // impacts. The landing itself plays Success once.
        EXPECT_EQ(haptics->PlayedCount(engine::HapticPattern::LightImpact), static_cast<int>(highlights.size()) - 1)
            << "a tick at each step";
        EXPECT_EQ(haptics->PlayedCount(engine::HapticPattern::Success), 1);

        // Exactly that one is unlocked and worn, in memory and on disk; the price was taken once.
        std::vector<int> expected{0, 1, 3, landed};
        // UnlockedOf lists items in ascending order, so landing on 2 has to be compared as 0, 1,
        // 2, 3.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(UnlockedOf(*Body()), expected);
        EXPECT_EQ(Body()->ItemIndex, landed);
        const auto stored = Stored(run->data->userBody);
        ASSERT_TRUE(stored);
        EXPECT_EQ(UnlockedOf(*stored), expected);
        EXPECT_EQ(stored->ItemIndex, landed);
        EXPECT_EQ(run->data->Money(), 1000 - price);
        EXPECT_EQ(StoredMoney(), 1000 - price);
        EXPECT_EQ(Section(ShopSection::Body).items[static_cast<std::size_t>(landed)]->State(), ShopItemState::Picked);
        EXPECT_FALSE(run->data->LockShop);
        EXPECT_TRUE(shop->unlockRandomButton->button->interactable);
        // The price follows the number of unlocked items, which is now four.
        EXPECT_EQ(shop->currentPrice, shop->prices[4]);
        EXPECT_EQ(EventCount("buttonUnlockRandom"), 1);
        // The scene goes first, as it works on the services that TearDown and SetUp then renew.
        // Each seed starts from a fresh event log this way; otherwise the purchase count of 1
        // would grow from seed to seed.
        run.reset();
        TearDown();
        SetUp();
    }
    EXPECT_GT(landings.size(), 1u) << "the run's length is random";
}

// Tries the same purchase twice, first 30 short and then with exactly the price. Only the second
// may start the roulette, take money and unlock an item.
TEST_F(ShopScreenTest, ShortOfMoneyTheTapBringsUpWhatIsMissingAndTakesNothing) {
    Open(0);
    const int price = shop->currentPrice;
    ASSERT_EQ(price, shop->prices[1]);
    run->data->SetMoney(price - 30);
    // The test changes the money behind the shop's back, so it has to tell the shop before it
    // reads whether the button counts it as enough.
    shop->MoneyChanged();
    EXPECT_FALSE(shop->unlockRandomButton->enough());
    EXPECT_TRUE(shop->unlockRandomButton->button->interactable) << "the tap must still reach it";

    run->Tap(UnlockButton());
    EXPECT_FALSE(shop->RouletteRunning());
    EXPECT_EQ(run->data->Money(), price - 30);
    EXPECT_EQ(UnlockedOf(*Body()), std::vector<int>{0});
    NeedMoneyUI& need = *run->ui->needMoneyUI;
    ASSERT_TRUE(GameSceneRun::Shown(need.needMoneyTab.Get()));
    // The panel names the missing part, not the price: price - (price - 30) = 30.
    EXPECT_EQ(need.needMoneyText->text, "$30");
    // The event stands for a purchase that went through, so a refused tap must not send it.
    EXPECT_EQ(EventCount("buttonUnlockRandom"), 0);
    run->Tap(*GameSceneRun::Find(*need.needMoneyTab, "Ok"));
    EXPECT_FALSE(GameSceneRun::Shown(need.needMoneyTab.Get()));

    // Exactly the price is enough, and the money ends at zero, not below.
    run->data->SetMoney(price);
    shop->MoneyChanged();
    EXPECT_TRUE(shop->unlockRandomButton->enough());
    run->Tap(UnlockButton());
    // Eight seconds is the upper limit for the run; its real length depends on the random numbers.
    run->StepUntil([&] { return !shop->RouletteRunning(); }, 8.0, "the roulette lands");
    EXPECT_EQ(run->data->Money(), 0);
    EXPECT_EQ(UnlockedOf(*Body()).size(), 2u);
}

// Opened with no money, which shows that changing between unlocked items is free. The test never
// saves by itself, so the stored index can only come from the tap.
TEST_F(ShopScreenTest, PickingAnUnlockedItemWearsItAndSavesItsIndex) {
    Open(0, {2, 5});
    EXPECT_EQ(Section(ShopSection::Body).items[5]->State(), ShopItemState::Unlocked);
    run->Tap(Item(ShopSection::Body, 5));
    EXPECT_EQ(Body()->ItemIndex, 5);
    EXPECT_EQ(Stored(run->data->userBody)->ItemIndex, 5);
    EXPECT_EQ(Section(ShopSection::Body).items[5]->State(), ShopItemState::Picked);
    // Item 0 was worn before and falls back to Unlocked, so a section has one picked item at a
    // time.
    EXPECT_EQ(Section(ShopSection::Body).items[0]->State(), ShopItemState::Unlocked);
    // A locked item is not picked: it only points at the unlock button.
    run->Tap(Item(ShopSection::Body, 7));
    EXPECT_EQ(Body()->ItemIndex, 5);
    EXPECT_EQ(Section(ShopSection::Body).items[7]->State(), ShopItemState::Locked);
}

// Builds the scene by hand instead of calling Open, because the section progress has to be in the
// record before the start. The section next in line can be looked into but sells nothing, while
// the ones after it do not react to a tap.
TEST_F(ShopScreenTest, TheNextSectionShowsItsProgressAndNoUnlockAndLaterSectionsDoNotOpen) {
    GameSceneRun::SaveRecord(*services, [](UserData& u) {
        u.level = MATCH_LEVEL;
        u.sectionUnlockProgress = 0.4f;
    });
    run.emplace(*services);
    run->Start();
    shop = run->ui->shopScreeUI.Get();
    run->ui->ActivateShopScreenUI();
    run->Step();
    EXPECT_TRUE(GameSceneRun::Shown(Section(ShopSection::Shorts).lockedIcon.Get()));
    EXPECT_EQ(Section(ShopSection::Shorts).progressText->text, "40%");

    // The tap switches to the shorts although they are still closed. PendingPicked marks this
    // state: every item is locked, and the condition panel with the 40% takes the place of the
    // unlock buttons.
    run->Tap(Section(ShopSection::Shorts).gameObject());
    EXPECT_EQ(shop->CurrentSection, ShopSection::Shorts);
    EXPECT_EQ(Section(ShopSection::Shorts).state, ShopSectionState::PendingPicked);
    for (const auto& item : Section(ShopSection::Shorts).items) EXPECT_EQ(item->State(), ShopItemState::Locked);
    EXPECT_TRUE(GameSceneRun::Shown(shop->condition->conditionTab.Get()));
    EXPECT_EQ(shop->condition->percentText->text, "40%");
    EXPECT_FALSE(GameSceneRun::Shown(shop->unlockButtons.Get()));

    run->Tap(Section(ShopSection::Gloves).gameObject());  // locked: stays on the shorts
    EXPECT_EQ(shop->CurrentSection, ShopSection::Shorts);
}

// WinFreeItem uses the same roulette as a purchase, but the 40 money must stay untouched and no
// purchase event may be sent.
TEST_F(ShopScreenTest, AFreeItemOfAnOpenedSectionCostsNothingAndSendsNoPurchase) {
    Open(40);
    // Only the shorts are opened, so the T-shirt call below has to be refused and the shorts call
    // accepted.
    Slot(ShopSection::Shorts)->UnlockedState = true;  // as the reward screen leaves it
    EXPECT_FALSE(shop->WinFreeItem(ShopSection::TShirt)) << "not open: nothing to give";
    ASSERT_TRUE(shop->WinFreeItem(ShopSection::Shorts));
    EXPECT_EQ(shop->CurrentSection, ShopSection::Shorts);
    run->StepUntil([&] { return !shop->RouletteRunning(); }, 8.0, "the roulette lands");
    // Two entries are expected, item 0 and the one just won. The list is ascending, so unlocked[1]
    // is the won item that has to be worn and saved.
    const std::vector<int> unlocked = UnlockedOf(*Slot(ShopSection::Shorts));
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(Slot(ShopSection::Shorts)->ItemIndex, unlocked[1]);
    EXPECT_TRUE(shop->demonstrationClothing->Wears(static_cast<int>(ShopSection::Shorts)));
    EXPECT_EQ(run->data->Money(), 40);
    EXPECT_EQ(EventCount("buttonUnlockRandom"), 0);
    EXPECT_EQ(Stored(run->data->userShorts)->ItemIndex, unlocked[1]);
}

// The landing item is settled while the roulette is still turning, so an interrupted run must end
// as a finished one would: the item unlocked and worn, the price paid. Money taken without the
// item, or an item without payment, would both fail here.
TEST_F(ShopScreenTest, ARunCutShortLeavesTheItemAndTheMoneyTogether) {
    // The shop left in the middle of a run, and the app stopped in the middle of one.
    for (const bool stopApp : {false, true}) {
        SCOPED_TRACE(stopApp ? "the app stopped" : "the shop closed");
        Open(1000);
        const int price = shop->currentPrice;
        run->Tap(UnlockButton());
        run->StepSeconds(1.0);
        ASSERT_TRUE(shop->RouletteRunning());
        // Read while the run is still going, because neither way of cutting it short leaves a
        // running roulette to ask.
        const int landing = shop->RouletteLandingIndex();
        if (stopApp) {
            run.reset();  // the scene goes with the writes it handed over
        } else {
            run->ui->ActivateStartScreenUI();
            run->Step();
            EXPECT_FALSE(shop->RouletteRunning());
            EXPECT_FALSE(run->data->LockShop) << "the shop must not stay locked";
            EXPECT_EQ(run->data->Money(), 1000 - price);
        }
        // The key is written out because `run`, which holds userBody, is already gone when the app
        // was stopped.
        const auto stored = Stored("uBody");
        ASSERT_TRUE(stored);
        EXPECT_EQ(UnlockedOf(*stored), (std::vector<int>{0, landing}));
        EXPECT_EQ(stored->ItemIndex, landing);
        EXPECT_EQ(StoredMoney(), 1000 - price);
        run.reset();
        TearDown();
        SetUp();
    }
}

// Follows the money from 120 to 220 and checks that the reward is paid once, saved, logged and
// shown. The button is short of money before and has enough after, so the first price must lie
// above 120 and at most at 220.
TEST_F(ShopScreenTest, TheGetMoneyVideoPays100OnceAndTheButtonShowsTheNewTotal) {
    Open(120);
    engine::GameObject& get = shop->getMoneyButton->gameObject();
    EXPECT_FALSE(shop->unlockRandomButton->enough());
    // The tap can only start a video that has loaded, so the test waits for one first.
    run->StepUntil([&] { return ads->IsRewardedVideoAvailable(); }, 10.0, "a video loads");
    run->Tap(get);
    ASSERT_TRUE(ads->isShowing());
    // At the end card the video has played through but still covers the game, so the money must
    // not have moved yet.
    run->StepUntil([&] { return ads->phase() == engine::LocalAdNetwork::Phase::EndCard; }, 10.0, "the video ends");
    run->Step();
    EXPECT_EQ(run->data->Money(), 120) << "paid once the video is also closed";
    // Continue closes the video, which is the second condition for the payment. The second that
    // follows gives the reward time to reach the money, the record and the texts.
    run->Tap(ads->view()->continueButton()->gameObject());
    run->StepSeconds(1.0);
    EXPECT_EQ(run->data->Money(), 220);
    EXPECT_EQ(StoredMoney(), 220);
    EXPECT_EQ(EventCount("buttonGet100"), 1);
    EXPECT_EQ(run->ui->moneyUI->moneyText->text, "$220");
    EXPECT_TRUE(shop->unlockRandomButton->enough()) << "the price's look follows the money";
}

// The shop's turning 3-D preview figure, drawn by the frame's renderer in the built game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ShopPreviewFigure.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "support/GameSceneFixture.hpp"

using namespace huck;
using huck_test::GameSceneRun;

namespace {

// Open writes this into the saved record before the run is built, so the run starts with it.
constexpr int MATCH_LEVEL = 12;

// Pixels of the drawn stage that read as one hue: that channel well above the two others.
int PixelsOfHue(const std::vector<std::uint8_t>& px, int channel) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        // Leaves out the transparent ground and faint edge pixels.
        if (px[i + 3] < 200) continue;
        const int c = px[i + static_cast<std::size_t>(channel)];
        const int o1 = px[i + static_cast<std::size_t>((channel + 1) % 3)];
        const int o2 = px[i + static_cast<std::size_t>((channel + 2) % 3)];
        // The channel must exceed 90 and be more than twice each of the others. A pixel of 200,
        // 80, 80 counts as red; 200, 110, 40 does not, because twice 110 is 220.
        if (c > 90 && c > 2 * o1 && c > 2 * o2) ++n;
    }
    return n;
}
// Byte offsets within an RGBA pixel, passed to PixelsOfHue as the channel.
constexpr int RED = 0, GREEN = 1;

class ShopPreviewFigureTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        std::string error;
        offscreen = engine::OffscreenRenderer::Create(270, 480, 0, &error);
        ASSERT_TRUE(offscreen) << error;
    }
    void TearDown() override {
        // Taken down in the reverse order of use: the scene lets go of the renderer, then the run
        // is destroyed, then the renderer, and the base's cleanup comes last. Dropping the
        // renderer first would leave the scene with a pointer to a destroyed object.
        if (run) run->scene.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
        run.reset();
        offscreen.reset();
        TempDataFolder::TearDown();
    }

    // The shop open on a player whose shorts are unlocked in red and green (red worn); `render`:
    // the frame's renderer draws every frame, as in a window.
    void Open(bool render) {
        // The record is saved before the run is built, and the device is set before Start, so the
        // drawing runs have a renderer from the first frame.
        GameSceneRun::SaveRecord(*services, [](UserData& u) { u.level = MATCH_LEVEL; });
        run.emplace(*services);
        if (render) run->scene.GetSystem<engine::RenderSystem>().SetDevice(&offscreen->renderer());
        run->Start();
        const auto shorts = SlotOf(*run->data->UserClothingState(), ShopSection::Shorts);
        shorts->UnlockedState = true;
        // Item 0 means no shorts, so the two colours are items 1 and 2.
        shorts->UnlockedItemIndex[1] = shorts->UnlockedItemIndex[2] = true;
        shorts->ItemIndex = 1;
        run->data->SaveUserClothes();
        shop = run->ui->shopScreeUI.Get();
        run->ui->ActivateShopScreenUI();
        run->Step();
        preview = shop->demonstrationClothing.Get();
        ASSERT_TRUE(preview);
    }
    // Gives an empty buffer when the texture was never drawn, which the headless test relies on.
    std::vector<std::uint8_t> Drawn() { return offscreen->renderer().ReadTarget(*preview->texture()); }

    std::unique_ptr<engine::OffscreenRenderer> offscreen;
    std::optional<GameSceneRun> run;
    // Both pointers refer to objects owned by the run. They are set in Open and must not be used
    // after TearDown resets it.
    UI_ShopScreen* shop = nullptr;
    ShopPreviewFigure* preview = nullptr;
};

}  // namespace

TEST_F(ShopPreviewFigureTest, TheFigureWearsTheRecordInItsColoursAndAPickShowsInTheNextFrame) {
    Open(true);
    EXPECT_TRUE(preview->Wears(static_cast<int>(ShopSection::Shorts)));
    EXPECT_FALSE(preview->Wears(static_cast<int>(ShopSection::TShirt))) << "locked: not worn";
    EXPECT_FALSE(preview->Wears(static_cast<int>(ShopSection::Cap)));
    // Kept as the yardstick for the next frame: of 1000 red pixels, fewer than 50 may remain after
    // the pick.
    const int redShorts = PixelsOfHue(Drawn(), RED);
    EXPECT_GT(redShorts, 300) << "red shorts on the drawn figure";
    EXPECT_EQ(PixelsOfHue(Drawn(), GREEN), 0);

    shop->PickItem(ShopSection::Shorts, 2);
    run->Step();
    EXPECT_TRUE(preview->Wears(static_cast<int>(ShopSection::Shorts)));
    EXPECT_LT(PixelsOfHue(Drawn(), RED), redShorts / 20) << "the red is gone in the very next frame";
    EXPECT_GT(PixelsOfHue(Drawn(), GREEN), 300);

    shop->PickItem(ShopSection::Shorts, 0);  // item 0: no shorts at all
    run->Step();
    EXPECT_FALSE(preview->Wears(static_cast<int>(ShopSection::Shorts)));
    // Allows a few stray pixels where the check for worn shorts asks for more than 300.
    EXPECT_LT(PixelsOfHue(Drawn(), GREEN), 15);

    // It turns a lap per turnSecondsPerLap of real time, and draws once a frame while shown.
    const float turn = preview->turn();
    const int drawn = preview->framesDrawn();
    run->StepSeconds(preview->turnSecondsPerLap / 4.0f);
    // The turn wraps from 1 back to 0, so one lap is added before fmod. A start of 0.85 and an end
    // of 0.10 give 0.10 - 0.85 + 1 = 0.25, and without a wrap 0.50 to 0.75 gives 1.25, which fmod
    // also brings to 0.25.
    EXPECT_NEAR(std::fmod(preview->turn() - turn + 1.0f, 1.0f), 0.25f, 0.02f);
    EXPECT_GE(preview->framesDrawn() - drawn, 14);
    std::printf("preview: one drawing %.2f ms (CPU side)\n", preview->lastDrawSeconds() * 1000.0);
    run->ui->ActivateStartScreenUI();
    run->Step();
    // Counted after one step on the start screen, so a drawing made during the switch itself does
    // not spoil the comparison.
    const int hidden = preview->framesDrawn();
    run->Step(5);
    EXPECT_EQ(preview->framesDrawn(), hidden) << "nothing is drawn while the shop is hidden";
}

TEST_F(ShopPreviewFigureTest, AHeadlessRunDrawsNothingButTheFigureStillFollowsTheRecord) {
    Open(false);
    EXPECT_TRUE(preview->Wears(static_cast<int>(ShopSection::Shorts)));
    shop->PickItem(ShopSection::Shorts, 0);
    // No step lies between the pick and this check, so what the figure wears must follow the
    // record without waiting for a frame.
    EXPECT_FALSE(preview->Wears(static_cast<int>(ShopSection::Shorts)));
    run->Step(10);
    EXPECT_EQ(preview->framesDrawn(), 0);
    // With no device set the texture was never drawn, so there are no pixels to read back.
    EXPECT_TRUE(offscreen->renderer().ReadTarget(*preview->texture()).empty());
}

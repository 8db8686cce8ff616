// The shop's item pictures, drawn into texture targets from the shipped figure and colour records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/scene/GameScene.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/ItemPictures.hpp"

namespace huck {
namespace {

// The mean colour of the picture's opaque pixels, and how many there are.
struct Opaque {
    // Channels run from 0 to 1. The mean stays black when no pixel was opaque, so check count
    // before reading a colour into it.
    glm::vec3 mean{0.0f};
    int count = 0;
};

using Pixels = std::vector<std::uint8_t>;

// Walks the RGBA bytes four at a time and leaves out pixels with alpha below 250, so soft edges
// and the transparent ground do not pull the mean towards another colour. An empty buffer gives a
// count of zero.
Opaque OpaquePixels(const Pixels& px) {
    Opaque o;
    glm::dvec3 sum(0.0);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] < 250) continue;
        sum += glm::dvec3(px[i], px[i + 1], px[i + 2]) / 255.0;
        ++o.count;
    }
    // The guard avoids dividing by zero when a picture has no opaque pixel.
    if (o.count > 0) o.mean = glm::vec3(sum / static_cast<double>(o.count));
    return o;
}

// Counts pixels in which at least one channel, alpha included, differs by more than 24 of 255. The
// bytes are widened to int before the subtraction, so a negative difference is handled by abs. The
// second buffer must be at least as long as the first, because only the first one's size is
// checked.
int Differing(const Pixels& a, const Pixels& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(a[i + c] - b[i + c]) > 24) {
                // Leaving the channel loop here keeps a pixel that differs in several channels
                // from being counted more than once.
                ++n;
                break;
            }
    return n;
}

class ItemPicturesTest : public ::testing::Test {
protected:
    // The order matters: the pictures are built from the figures and the colour records, so both
    // must be loaded first. A failed load stops the setup with the first reported error.
    void SetUp() override {
        std::vector<std::string> errors;
        lib = PlayfieldLibrary::Load(HUCK_ASSETS_DIR, 10, errors);
        ASSERT_TRUE(lib) << (errors.empty() ? "" : errors.front());
        colors = ColorContent::LoadFile(ColorContent::DefaultFile(HUCK_ASSETS_DIR));
        pictures = std::make_shared<ItemPictures>(ItemPictureSource(*lib->figures, colors.colorContainers));
        std::string error;
        offscreen = engine::OffscreenRenderer::Create(64, 64, 4, &error);
        ASSERT_TRUE(offscreen) << error;
    }
    // Returns an empty buffer for a picture that has not been drawn. OpaquePixels then counts
    // zero, so a missing picture fails a comparison instead of crashing.
    Pixels Read(ShopSection section, int item) {
        const auto p = pictures->Picture(section, item);
        return p ? offscreen->renderer().ReadTarget(*p) : Pixels{};
    }

    std::optional<PlayfieldLibrary> lib;
    OutfitColors colors;
    std::shared_ptr<ItemPictures> pictures;
    // Declared last, so it is destroyed first, while the pictures object still exists.
    std::unique_ptr<engine::OffscreenRenderer> offscreen;
};

}  // namespace

TEST_F(ItemPicturesTest, EveryGarmentInEveryColourIsDrawnOnceOnATransparentGround) {
    EXPECT_FALSE(pictures->Picture(ShopSection::TShirt, 3)) << "nothing is drawn before it is asked for";
    // Draws every item of every section in one call, with no Request and no frame loop.
    ASSERT_TRUE(pictures->DrawAll(offscreen->renderer()));
    const int count = static_cast<int>(colors.colorContainers.size());
    ASSERT_EQ(pictures->itemCount(), count);
    const auto first = pictures->Picture(ShopSection::TShirt, 3);
    ASSERT_TRUE(first);
    EXPECT_EQ(pictures->Picture(ShopSection::TShirt, 3), first) << "drawn once, then kept";
    // Valid items run from 0 to count - 1. One past the end and -1 both give no picture.
    EXPECT_FALSE(pictures->Picture(ShopSection::Cap, count));
    EXPECT_FALSE(pictures->Picture(ShopSection::Cap, -1));

    for (ShopSection section : ALL_SHOP_SECTIONS) {
        SCOPED_TRACE("section " + std::to_string(static_cast<int>(section)));
        for (int item = 0; item < count; ++item) {
            const auto p = pictures->Picture(section, item);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->width(), ItemPictures::PICTURE_SIZE);
            const Pixels px = offscreen->renderer().ReadTarget(*p);
            ASSERT_EQ(px.size(), static_cast<std::size_t>(p->width() * p->height() * 4));
            // Byte 3 is the alpha of the first pixel, which lies in a corner.
            EXPECT_EQ(px[3], 0) << "the corner is cut out";
            // At least a twentieth of the pixels must be opaque, which catches a part that is
            // missing, tiny or out of view.
            EXPECT_GT(OpaquePixels(px).count, p->width() * p->height() / 20) << "the part fills the picture";
        }
    }
    // Item 0 of a garment section is the bare figure; another item wears the garment in its colour.
    EXPECT_GT(Differing(Read(ShopSection::TShirt, 0), Read(ShopSection::TShirt, 3)), first->width() * first->height() / 10);
    // Body items index the colour records directly. The comparison relies on the shipped record 1
    // having a body colour with more red than green, and record 2 the reverse, so reordering the
    // shipped list can break it.
    const glm::vec3 redMean = OpaquePixels(Read(ShopSection::Body, 1)).mean;
    const glm::vec3 greenMean = OpaquePixels(Read(ShopSection::Body, 2)).mean;
    EXPECT_GT(redMean.r, redMean.g) << "body item 1 is drawn in record 1's body colour";
    EXPECT_GT(greenMean.g, greenMean.r);
    RecordProperty("draw_all_ms", static_cast<int>(pictures->renderSeconds() * 1000.0));
    std::printf("item pictures: %d drawn in %.0f ms\n", count * SHOP_SECTION_COUNT, pictures->renderSeconds() * 1000.0);
}

TEST_F(ItemPicturesTest, AskedForPicturesArriveAFewPerDrawnFrameTheOpenSectionFirst) {
    engine::Scene scene;
    engine::RenderSystem& render = scene.GetSystem<engine::RenderSystem>();
    render.AddTexturePass(*pictures);
    // Ten seconds is far more than a frame should need, which leaves picturesPerFrame as the limit
    // and makes the frame count below predictable.
    pictures->frameBudgetSeconds = 10.0;  // the count alone limits a frame here
    constexpr int GRID = 9;
    std::vector<std::pair<ShopSection, int>> arrived;
    // Requests go in section by section. The callback captures section and item by value because
    // it runs long after the loop variables are gone, and arrived by reference because it collects
    // the order of delivery.
    for (ShopSection section : ALL_SHOP_SECTIONS)
        for (int item = 0; item < GRID; ++item)
            pictures->Request(section, item, [&arrived, section, item](const auto& p) {
                EXPECT_TRUE(p);
                arrived.emplace_back(section, item);
            });
    // Called after all the requests are queued, so it has to move waiting entries forward and not
    // merely affect later ones.
    pictures->Prefer(ShopSection::Cap);

    // A headless run draws no frames: nothing is drawn, nothing arrives, no stage is even built.
    engine::HeadlessRunner runner(scene, 1);
    // Thirty steps with no device set must leave the queue untouched.
    runner.Step(30);
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(pictures->drawnCount(), 0);
    EXPECT_EQ(pictures->framesDrawing(), 0);

    // Drawn frames: at most the budget each, the open section's nine first.
    render.SetDevice(&offscreen->renderer());
    const int total = SHOP_SECTION_COUNT * GRID;
    // Rounds the division up. With 54 pictures and 4 a frame, (54 + 3) / 4 gives 14: thirteen full
    // frames and one with the last two.
    const int bound = (total + pictures->picturesPerFrame - 1) / pictures->picturesPerFrame;
    int frames = 0;
    // The extra five frames end the loop if the queue stops moving, so a stall fails the checks
    // below instead of hanging the run.
    while (pictures->waitingCount() > 0 && frames < bound + 5) {
        const int before = pictures->drawnCount();
        render.RenderNow(engine::RenderSystem::Textures::Share);
        EXPECT_LE(pictures->drawnCount() - before, pictures->picturesPerFrame) << "frame " << frames;
        ++frames;
    }
    // Equality demands that each frame but the last uses its full count; a frame that drew fewer
    // would push the total past the bound.
    EXPECT_EQ(frames, bound);
    ASSERT_EQ(static_cast<int>(arrived.size()), total);
    // Only the section is checked, so the order of items within it is left open.
    for (int i = 0; i < GRID; ++i) EXPECT_EQ(arrived[static_cast<std::size_t>(i)].first, ShopSection::Cap) << i;
    EXPECT_FALSE(pictures->Picture(ShopSection::Cap, GRID)) << "never asked for, never drawn";

    // One asked for at once comes in the next frame whatever the budget; an answer comes at once
    // for a picture already drawn.
    pictures->picturesPerFrame = 0;
    // With a budget of zero, an ordinary request could not be served, so an arrival proves that
    // the final true argument goes past the limit. Item GRID is the first one not yet asked for,
    // which means the shipped list needs at least ten records here.
    int now = 0;
    pictures->Request(ShopSection::Boots, GRID, [&now](const auto&) { ++now; }, true);
    render.RenderNow(engine::RenderSystem::Textures::Share);
    EXPECT_EQ(now, 1);
    // No frame is rendered between this request and the check, so the callback must run inside
    // Request itself.
    pictures->Request(ShopSection::Boots, GRID, [&now](const auto&) { ++now; });
    EXPECT_EQ(now, 2);

    // Another renderer (a screenshot's) holds none of them: a frame of its that asks for everything
    // draws them all again for it.
    std::string error;
    auto other = engine::OffscreenRenderer::Create(64, 64, 0, &error);
    ASSERT_TRUE(other) << error;
    // Detaches the first renderer before the other one draws the same scene.
    render.SetDevice(nullptr);
    other->Render(scene);
    EXPECT_TRUE(other->renderer().Holds(*pictures->Picture(ShopSection::Cap, 0)));
    // The count covers the first batch and the one boots picture. Drawing the same pictures again
    // for the second renderer must not raise it.
    EXPECT_EQ(pictures->drawnCount(), total + 1);
    // The scene is local to this test and the pictures belong to the fixture, so the pass is taken
    // out while both still exist.
    render.RemoveTexturePass(*pictures);
}

// A default-constructed object has no figure and no items. The request is urgent and DrawAll is
// given a working renderer, yet the callback must not run at all, not even with an empty picture,
// and DrawAll reports false.
TEST(ItemPictures, WithoutAFigureNoPictureIsEverHandedOut) {
    ItemPictures none;
    bool delivered = false;
    none.Request(ShopSection::Body, 0, [&delivered](const auto&) { delivered = true; }, true);
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(16, 16, 0, &error);
    ASSERT_TRUE(offscreen) << error;
    EXPECT_FALSE(none.DrawAll(offscreen->renderer()));
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(none.Picture(ShopSection::Body, 0));
    EXPECT_EQ(none.itemCount(), 0);
}

}  // namespace huck

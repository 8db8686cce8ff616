// The shop's item pictures, rendered offscreen from the shipped figure and colour records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/scene/GameScene.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/ItemPictures.hpp"

namespace huck {
namespace {

// The mean colour of the picture's opaque pixels, and how many there are.
struct Opaque {
    glm::vec3 mean{0.0f};
    int count = 0;
};

Opaque OpaquePixels(const engine::Texture& t) {
    Opaque o;
    glm::dvec3 sum(0.0);
    const std::vector<std::uint8_t>& px = t.pixels();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] < 250) continue;
        sum += glm::dvec3(px[i], px[i + 1], px[i + 2]) / 255.0;
        ++o.count;
    }
    if (o.count > 0) o.mean = glm::vec3(sum / static_cast<double>(o.count));
    return o;
}

int Differing(const engine::Texture& a, const engine::Texture& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.pixels().size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(a.pixels()[i + c] - b.pixels()[i + c]) > 24) {
                ++n;
                break;
            }
    return n;
}

TEST(ItemPictures, EveryGarmentInEveryColourIsDrawnOnceOnATransparentGround) {
    std::vector<std::string> errors;
    auto lib = PlayfieldLibrary::Load(HUCK_ASSETS_DIR, 10, errors);
    ASSERT_TRUE(lib) << (errors.empty() ? "" : errors.front());
    const OutfitColors colors = ColorContent::LoadFile(ColorContent::DefaultFile(HUCK_ASSETS_DIR));
    ItemPictures pictures(ItemPictureSource(*lib->figures, colors.colorContainers));

    const auto first = pictures.Picture(ShopSection::TShirt, 3);
    ASSERT_TRUE(first) << "no offscreen renderer";
    const int count = static_cast<int>(colors.colorContainers.size());
    ASSERT_EQ(pictures.itemCount(), count);
    EXPECT_EQ(pictures.Picture(ShopSection::TShirt, 3), first) << "rendered once, then kept";
    EXPECT_FALSE(pictures.Picture(ShopSection::Cap, count));
    EXPECT_FALSE(pictures.Picture(ShopSection::Cap, -1));

    for (ShopSection section : ALL_SHOP_SECTIONS) {
        SCOPED_TRACE("section " + std::to_string(static_cast<int>(section)));
        for (int item = 0; item < count; ++item) {
            const auto p = pictures.Picture(section, item);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->width(), ItemPictures::PICTURE_SIZE);
            EXPECT_EQ(p->pixels()[3], 0) << "the corner is cut out";
            EXPECT_GT(OpaquePixels(*p).count, p->width() * p->height() / 20) << "the part fills the picture";
        }
    }
    // Item 0 of a garment section is the bare figure; another item wears the garment in its colour.
    const auto bare = pictures.Picture(ShopSection::TShirt, 0);
    EXPECT_GT(Differing(*bare, *first), first->width() * first->height() / 10);
    const auto red = pictures.Picture(ShopSection::Body, 1);
    const auto green = pictures.Picture(ShopSection::Body, 2);
    const glm::vec3 redMean = OpaquePixels(*red).mean, greenMean = OpaquePixels(*green).mean;
    EXPECT_GT(redMean.r, redMean.g) << "body item 1 is drawn in record 1's body colour";
    EXPECT_GT(greenMean.g, greenMean.r);
    // What the start-up pays for it, for the record.
    RecordProperty("render_ms", static_cast<int>(pictures.renderSeconds() * 1000.0));
    std::printf("item pictures: %d in %.0f ms\n", count * SHOP_SECTION_COUNT,
                pictures.renderSeconds() * 1000.0);
}

TEST(ItemPictures, WithoutAFigureEveryPictureIsNone) {
    ItemPictures none;
    EXPECT_FALSE(none.Picture(ShopSection::Body, 0));
    EXPECT_FALSE(none.Render());
    EXPECT_EQ(none.itemCount(), 0);
}

}  // namespace
}  // namespace huck

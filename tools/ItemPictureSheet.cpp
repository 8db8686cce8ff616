// Renders the shop's item pictures from the shipped figure and colour records and lays them out on
// one sheet: a row per section (body, shorts, T-shirt, boots, cap, gloves), a column per colour
// record, on a mid grey so the cut-out edges show. Prints how long the rendering took.
//
//   huck_item_picture_sheet [--out DIR] [--assets-dir DIR]      (default DIR screenshots/shop)
//
// Writes DIR/item_pictures.png. --width and --height are not used.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ShotOptions.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/scene/GameScene.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/ItemPictures.hpp"

namespace {

constexpr int GAP = 24;  // pixels between pictures
constexpr std::uint8_t GROUND[4] = {40, 46, 60, 255};
constexpr std::uint8_t CELL[4] = {92, 104, 128, 255};  // behind each picture

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "screenshots/shop");
    if (!options) return 2;
    std::filesystem::create_directories(options->out);

    std::vector<std::string> errors;
    auto lib = huck::PlayfieldLibrary::Load(options->assets, 10, errors);
    for (const auto& e : errors) std::cerr << e << "\n";
    if (!lib) return 1;
    huck::OutfitColors colors;
    try {
        colors = huck::ColorContent::LoadFile(huck::ColorContent::DefaultFile(options->assets));
    } catch (const huck::ColorContentError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }

    // The pictures are drawn as the game draws them, into texture targets of a renderer's own context
    // (its own frame is not used), all at once; then read back for the sheet.
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(16, 16, 0, &error);
    if (!offscreen) {
        std::cerr << "no offscreen renderer: " << error << "\n";
        return 1;
    }
    huck::ItemPictures pictures(huck::ItemPictureSource(*lib->figures, colors.colorContainers));
    if (!pictures.DrawAll(offscreen->renderer())) return 1;
    std::cout << pictures.itemCount() * huck::SHOP_SECTION_COUNT << " pictures of "
              << huck::ItemPictures::PICTURE_SIZE << " px in " << pictures.renderSeconds() * 1000.0
              << " ms\n";

    const int cell = huck::ItemPictures::PICTURE_SIZE + GAP;
    const int width = pictures.itemCount() * cell + GAP;
    const int height = huck::SHOP_SECTION_COUNT * cell + GAP;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < sheet.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) sheet[i + c] = GROUND[c];
    for (huck::ShopSection section : huck::ALL_SHOP_SECTIONS) {
        // Rows from the top: the sheet is stored bottom row first.
        const int row = huck::SHOP_SECTION_COUNT - 1 - static_cast<int>(section);
        for (int item = 0; item < pictures.itemCount(); ++item) {
            const auto picture = pictures.Picture(section, item);
            const std::vector<std::uint8_t> px = offscreen->renderer().ReadTarget(*picture);
            if (px.empty()) return 1;
            for (int y = 0; y < picture->height(); ++y)
                for (int x = 0; x < picture->width(); ++x) {
                    const std::size_t from = (static_cast<std::size_t>(y) * picture->width() + x) * 4;
                    const std::size_t to =
                        (static_cast<std::size_t>(GAP + row * cell + y) * width + GAP + item * cell + x) * 4;
                    for (std::size_t c = 0; c < 3; ++c) sheet[to + c] = CELL[c];
                    // Drawn colours come premultiplied by coverage.
                    const unsigned a = px[from + 3];
                    for (std::size_t c = 0; c < 3; ++c)
                        sheet[to + c] = static_cast<std::uint8_t>(
                            std::min(255u, px[from + c] + (sheet[to + c] * (255u - a) + 127u) / 255u));
                }
        }
    }
    const std::string path = options->out + "/item_pictures.png";
    if (!engine::WritePng(path, width, height, sheet)) return 1;
    std::cout << path << "\n";
    return 0;
}

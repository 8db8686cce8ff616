#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Template.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Texture.hpp"
#include "game/shop/ColorContainer.hpp"
#include "game/shop/OutfitMaterials.hpp"
#include "game/shop/ShopSection.hpp"

namespace huck {

// The pictures of the shop's item buttons, drawn by the game from its own figure: item i of a
// garment section is that garment painted with colour record i, seen close up on a bare figure
// (item 0, no garment, shows the bare figure there); item i of the body section is the whole figure
// in body colour i. Square, on a transparent ground.
//
// Each picture is a texture target the frame's own renderer draws a small stage into (the figure, a
// camera, the sun), in its own context: nothing is read back or uploaded again. Pictures are drawn
// only when asked for, a few per drawn frame (those asked for at once first, then the preferred
// section's), and handed to whoever asked once drawn. A run that draws no frames (headless) draws
// none and hands none out: callers keep showing their stand-ins, at no cost.
class ItemPictures final : public engine::TexturePass {
public:
    static constexpr int PICTURE_SIZE = 256;  // pixels, square

    // What the pictures are drawn from.
    struct Source {
        // A player-side figure whose root carries ClothingInGame; it is built in a scene of its own.
        engine::Template figure;
        // The materials that figure is drawn with: a set of its own, never the field's, since they
        // are painted picture by picture.
        OutfitMaterials materials;
        std::vector<ColorContainer> colors;                 // the player colour list: one picture per record
        glm::vec4 bareBodyColor{0.8f, 0.82f, 0.87f, 1.0f};  // the body under the garment pictures
    };
    using Deliver = std::function<void(const std::shared_ptr<const engine::Texture>&)>;

    // A drawn frame draws at most this many pictures besides those asked for at once, and starts no
    // further one once this much real time went on them.
    int picturesPerFrame = 2;
    double frameBudgetSeconds = 0.005;

    ItemPictures();  // nothing to draw: no picture is ever handed out
    explicit ItemPictures(Source source);
    ~ItemPictures() override;
    ItemPictures(const ItemPictures&) = delete;
    ItemPictures& operator=(const ItemPictures&) = delete;

    // Asks for item `item` of `section`: `deliver` gets its texture once it is drawn, before this
    // returns when it is already. `now`: drawn in the next drawn frame whatever the budget (the
    // reward screen's single picture). Out of range, or with nothing to draw from: never delivered.
    void Request(ShopSection section, int item, Deliver deliver, bool now = false);
    // The section whose pictures go first among those asked for (the one the shop shows).
    void Prefer(ShopSection section) { preferred_ = section; }
    // The picture once the drawing device has drawn it; null before, and when out of range.
    std::shared_ptr<const engine::Texture> Picture(ShopSection section, int item) const;
    // Draws every picture now with `device` (tools and tests); false when they cannot be drawn.
    bool DrawAll(engine::RenderDevice& device);

    // The render system's call at the start of each drawn frame.
    void DrawTextures(engine::RenderSystem& render, bool everything) override;

    // Pictures per section (the colour records); 0 with nothing to draw from.
    int itemCount() const;
    // Pictures drawn by the device that drew last, and pictures asked for and not drawn yet.
    int drawnCount() const { return drawn_; }
    int waitingCount() const { return waiting_; }
    // Frames that drew at least one picture, the most one of them drew, and the time all drawing took
    // (real seconds).
    int framesDrawing() const { return framesDrawing_; }
    int mostInOneFrame() const { return mostInOneFrame_; }
    double renderSeconds() const { return renderSeconds_; }

private:
    struct Slot {
        std::shared_ptr<engine::Texture> texture;  // made when first asked for
        std::vector<Deliver> waiting;
        bool wanted = false;  // asked for and not drawn by the current device
        bool urgent = false;
        bool drawn = false;
    };
    struct Stage;

    // Where item `item` of `section` is in slots_; -1 when out of range.
    int IndexOf(ShopSection section, int item) const;
    void Want(Slot& slot);
    // Draws what is asked for: all of it with `everything`, else this frame's share.
    void DrawWaiting(engine::RenderDevice& device, bool everything);
    bool DrawOne(engine::RenderDevice& device, int index);
    bool EnsureStage();

    Source source_;
    std::vector<Slot> slots_;  // section-major: section s, item i at s * itemCount() + i
    std::unique_ptr<Stage> stage_;
    ShopSection preferred_ = ShopSection::Body;
    std::uint64_t deviceSerial_ = 0;
    bool failed_ = false;
    int waiting_ = 0;
    int drawn_ = 0;
    int framesDrawing_ = 0;
    int mostInOneFrame_ = 0;
    double renderSeconds_ = 0.0;
};

}  // namespace huck

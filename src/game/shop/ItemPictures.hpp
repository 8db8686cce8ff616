#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Template.hpp"
#include "engine/render/Texture.hpp"
#include "game/shop/ColorContainer.hpp"
#include "game/shop/OutfitMaterials.hpp"
#include "game/shop/ShopSection.hpp"

namespace huck {

// The pictures of the shop's item buttons, drawn by the game from its own figure: item i of a
// garment section is that garment painted with colour record i, seen close up on a bare figure
// (item 0, no garment, shows the bare figure there); item i of the body section is the whole figure
// in body colour i. Every picture is rendered offscreen once, the first time one is asked for,
// square, on a transparent ground.
//
// Without an offscreen renderer (or without a figure to draw) every picture is null and the caller
// shows its own stand-in; the failure is logged once.
class ItemPictures {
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

    ItemPictures() = default;  // nothing to draw: every picture is null
    explicit ItemPictures(Source source);

    // Renders every picture now unless that was tried already; true when they exist.
    bool Render();
    // Item `item` of `section`, rendering them all on the first call; null when out of range or when
    // they cannot be rendered.
    std::shared_ptr<const engine::Texture> Picture(ShopSection section, int item);

    // Pictures per section (the colour records); 0 before rendering or after a failure.
    int itemCount() const { return itemCount_; }
    bool tried() const { return tried_; }
    // How long the one rendering took (real seconds; 0 before it).
    double renderSeconds() const { return renderSeconds_; }

private:
    Source source_;
    bool tried_ = false;
    int itemCount_ = 0;
    double renderSeconds_ = 0.0;
    // Section-major: section s, item i at s * itemCount_ + i.
    std::vector<std::shared_ptr<engine::Texture>> pictures_;
};

}  // namespace huck

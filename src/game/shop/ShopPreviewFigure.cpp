#include "game/shop/ShopPreviewFigure.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ShopSection.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

using engine::SpriteShape;
constexpr float TAU = 6.2831853f;

struct PartSpec {
    const char* name;
    int section;  // 0 the body, else the ShopSection of the garment
    bool trim;
    SpriteShape shape;
    glm::vec2 position;
    glm::vec2 size;
    float corner;
};

// The figure front on, feet at y = -250, drawn back to front.
constexpr PartSpec PARTS[] = {
    {"LegLeft", 0, false, SpriteShape::RoundedRect, {-34.0f, -150.0f}, {44.0f, 190.0f}, 22.0f},
    {"LegRight", 0, false, SpriteShape::RoundedRect, {34.0f, -150.0f}, {44.0f, 190.0f}, 22.0f},
    {"BootLeft", 3, false, SpriteShape::RoundedRect, {-40.0f, -238.0f}, {70.0f, 40.0f}, 18.0f},
    {"BootRight", 3, false, SpriteShape::RoundedRect, {40.0f, -238.0f}, {70.0f, 40.0f}, 18.0f},
    {"BootSoleLeft", 3, true, SpriteShape::RoundedRect, {-40.0f, -254.0f}, {72.0f, 12.0f}, 6.0f},
    {"BootSoleRight", 3, true, SpriteShape::RoundedRect, {40.0f, -254.0f}, {72.0f, 12.0f}, 6.0f},
    {"ArmLeft", 0, false, SpriteShape::RoundedRect, {-96.0f, 40.0f}, {40.0f, 180.0f}, 20.0f},
    {"ArmRight", 0, false, SpriteShape::RoundedRect, {96.0f, 40.0f}, {40.0f, 180.0f}, 20.0f},
    {"Torso", 0, false, SpriteShape::RoundedRect, {0.0f, 40.0f}, {140.0f, 200.0f}, 50.0f},
    {"Shorts", 1, false, SpriteShape::RoundedRect, {0.0f, -78.0f}, {150.0f, 90.0f}, 24.0f},
    {"ShortsBand", 1, true, SpriteShape::RoundedRect, {0.0f, -42.0f}, {150.0f, 18.0f}, 9.0f},
    {"SleeveLeft", 2, false, SpriteShape::RoundedRect, {-92.0f, 100.0f}, {58.0f, 70.0f}, 24.0f},
    {"SleeveRight", 2, false, SpriteShape::RoundedRect, {92.0f, 100.0f}, {58.0f, 70.0f}, 24.0f},
    {"Shirt", 2, false, SpriteShape::RoundedRect, {0.0f, 44.0f}, {154.0f, 196.0f}, 48.0f},
    {"ShirtStripe", 2, true, SpriteShape::RoundedRect, {0.0f, 60.0f}, {154.0f, 22.0f}, 8.0f},
    {"GloveLeft", 5, false, SpriteShape::Circle, {-96.0f, -52.0f}, {58.0f, 58.0f}, 0.0f},
    {"GloveRight", 5, false, SpriteShape::Circle, {96.0f, -52.0f}, {58.0f, 58.0f}, 0.0f},
    {"Neck", 0, false, SpriteShape::RoundedRect, {0.0f, 150.0f}, {40.0f, 40.0f}, 16.0f},
    {"Head", 0, false, SpriteShape::Circle, {0.0f, 210.0f}, {110.0f, 110.0f}, 0.0f},
    {"Cap", 4, false, SpriteShape::RoundedRect, {0.0f, 248.0f}, {118.0f, 56.0f}, 28.0f},
    {"CapBrim", 4, true, SpriteShape::RoundedRect, {30.0f, 226.0f}, {110.0f, 16.0f}, 8.0f},
};

glm::vec4 Shade(const glm::vec4& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

ShopPreviewFigure& ShopPreviewFigure::Build(engine::Scene& scene, engine::Transform& parent) {
    engine::RectTransform& stage = UiKit::Group(scene, "Preview", parent);
    ShopPreviewFigure& preview = stage.gameObject().AddComponent<ShopPreviewFigure>();
    engine::Transform& s = stage.transform();
    // The stage's own light: a warm spot from above and a pool of it on the floor.
    engine::Image& spot = UiKit::Box(scene, "Spot", s, {1.0f, 0.97f, 0.88f, 0.7f}, SpriteShape::Glow, UiKit::CENTER,
                                     {0.0f, 30.0f}, {620.0f, 620.0f});
    spot.additive = true;
    UiKit::Box(scene, "Floor", s, {0.02f, 0.05f, 0.16f, 0.45f}, SpriteShape::Circle, UiKit::CENTER,
               {0.0f, -216.0f}, {280.0f, 280.0f})
        .transform()
        .SetLocalScale({1.0f, 0.2f, 1.0f});
    engine::RectTransform& figure =
        UiKit::Element(scene, "Figure", s, UiKit::CENTER, {0.0f, 8.0f}, {300.0f, 560.0f});
    preview.figure = &figure;
    for (const PartSpec& p : PARTS) {
        engine::Image& image =
            UiKit::Box(scene, p.name, figure.transform(), UiKit::WHITE, p.shape, UiKit::CENTER, p.position, p.size);
        image.cornerRadius = p.corner;
        image.useGradient = true;
        // An ink rim keeps any colour clear of the stage behind it.
        image.outlineColor = {0.05f, 0.08f, 0.2f, 0.6f};
        image.outlineWidth = 4.0f;
        preview.parts.push_back({&image, p.section, p.trim});
    }
    return preview;
}

void ShopPreviewFigure::Update() {
    if (!figure) return;
    turn += Time().unscaledDeltaTime / turnSecondsPerLap;
    if (turn >= 1.0f) turn -= 1.0f;
    // Seen from the front the figure is full width; side on, a little over half.
    const float width = 0.62f + 0.38f * std::abs(std::cos(turn * TAU));
    figure->transform().SetLocalScale({width * figureScale, figureScale, 1.0f});
}

void ShopPreviewFigure::UpdateClothing(const std::shared_ptr<ClothingState>& state,
                                       const std::vector<ColorContainer>& colors) {
    auto record = [&colors](int index) -> const ColorContainer* {
        if (colors.empty()) return nullptr;
        return &colors[static_cast<std::size_t>(index >= 0 && index < static_cast<int>(colors.size()) ? index : 0)];
    };
    for (int s = 0; s < SHOP_SECTION_COUNT; ++s) {
        const std::shared_ptr<ClothingItem> slot = state ? SlotOf(*state, static_cast<ShopSection>(s)) : nullptr;
        wears[s] = s == 0 || (slot && slot->UnlockedState && slot->ItemIndex != 0);
    }
    const int bodyIndex = state && state->Body ? state->Body->ItemIndex : 0;
    const ColorContainer* body = record(bodyIndex);
    const glm::vec4 bodyColour = body ? body->bodyColor : UiKit::WHITE;
    for (const Part& part : parts) {
        engine::Image* image = part.image.Get();
        if (!image) continue;
        image->gameObject().SetActive(wears[part.section]);
        glm::vec4 colour = bodyColour;
        if (part.section != 0 && state) {
            const std::shared_ptr<ClothingItem> slot = SlotOf(*state, static_cast<ShopSection>(part.section));
            const ColorContainer* garment = slot ? record(slot->ItemIndex) : nullptr;
            if (garment && !garment->colors.empty())
                colour = garment->colors[part.trim && garment->colors.size() > 1 ? 1 : 0];
        }
        image->color = Shade(colour, 0.86f);
        image->gradientTopColor = glm::mix(colour, glm::vec4(1.0f), 0.18f);
    }
}

bool ShopPreviewFigure::Wears(int section) const { return section >= 0 && section < 6 && wears[section]; }

}  // namespace huck

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "game/shop/ColorContainer.hpp"
#include "game/shop/ItemPictures.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class ClothColorManager;
struct ClothingState;

// The shop's preview of the player's team: the player side's figure, wearing the outfit record in
// materials of its own, on a small lit stage of its own (a scene with its camera, its light and a
// pedestal), turning slowly on the spot. The frame's renderer draws that stage into a texture target
// every frame the shop shows, and the panel shows the texture. Garments show exactly as on the field:
// a slot unlocked with an item other than 0.
class ShopPreviewFigure final : public engine::Component, public engine::TexturePass {
public:
    static constexpr int TARGET_WIDTH = 400;   // pixels of the drawn stage
    static constexpr int TARGET_HEIGHT = 360;

    float turnSecondsPerLap = 6.0f;  // real time
    // The figure and its materials; found on the scene's ClothColorManager when not set.
    std::shared_ptr<const ItemPictures::Source> source;

    // The stage's picture, centred in `parent`.
    static ShopPreviewFigure& Build(engine::Scene& scene, engine::Transform& parent);
    ShopPreviewFigure();
    ~ShopPreviewFigure() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateClothing(const std::shared_ptr<ClothingState>& state, const std::vector<ColorContainer>& colors);

    // What each garment shows now (tests and tools).
    bool Wears(int section) const;

    void DrawTextures(engine::RenderSystem& render, bool everything) override;

    // The drawn stage (tests read it back), the figure's turn (0 to 1: a lap) and how long its last
    // drawing took (real seconds, the CPU's side).
    const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
    float turn() const { return turn_; }
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    int framesDrawn() const { return framesDrawn_; }

private:
    struct Stage;
    bool EnsureStage();
    void Dress();

    engine::Ref<ClothColorManager> colors_;
    engine::Ref<engine::Image> image_;
    std::shared_ptr<engine::Texture> texture_;
    std::unique_ptr<Stage> stage_;
    std::shared_ptr<ClothingState> state_;
    std::vector<ColorContainer> records_;
    bool wears_[6] = {true, false, false, false, false, false};
    bool failed_ = false;
    float turn_ = 0.94f;  // it comes in seen three-quarter from the front
    double lastDrawSeconds_ = 0.0;
    int framesDrawn_ = 0;
};

}  // namespace huck

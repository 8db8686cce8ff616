#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/shop/ColorContainer.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

struct ClothingState;

// The shop's preview of the player's team: a figure on a lit stage wearing the outfit record, turning
// slowly on the spot. Garments show exactly as on the field: a slot unlocked with an item other than 0.
class ShopPreviewFigure final : public engine::Component {
public:
    float turnSecondsPerLap = 6.0f;  // real time
    float figureScale = 0.8f;        // of its drawn size, to stand inside the stage

    // The stage and the figure, centred in `parent`.
    static ShopPreviewFigure& Build(engine::Scene& scene, engine::Transform& parent);

    void Update() override;
    void UpdateClothing(const std::shared_ptr<ClothingState>& state, const std::vector<ColorContainer>& colors);

    // What each garment shows now (tests and tools).
    bool Wears(int section) const;

private:
    struct Part {
        engine::Ref<engine::Image> image;
        int section = 0;  // the shop section it belongs to (0: the body)
        bool trim = false;
    };
    std::vector<Part> parts;
    engine::Ref<engine::RectTransform> figure;  // the turning part
    bool wears[6] = {};
    float turn = 0.0f;
};

}  // namespace huck

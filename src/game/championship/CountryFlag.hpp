#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/championship/Championship.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// A championship's flag on a panel: one image per stripe, laid side by side or stacked as the
// picture says, inside a thin white frame.
class CountryFlag final : public engine::Component {
public:
    // The most stripes a flag shows; a picture with more shows its first ones.
    static constexpr int MAX_STRIPES = 8;

    static CountryFlag& Build(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    std::vector<engine::Ref<engine::Image>> stripes;  // MAX_STRIPES, unused ones hidden
    engine::Ref<engine::Image> frame;

    // Paints `picture`; called when a panel shows, not every frame.
    void Paint(const ChampionshipFlagPicture& picture);
    // How many stripes the last painting showed.
    int shownStripes() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace huck

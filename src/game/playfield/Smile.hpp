#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace huck {

// A random smiley with a random caption on a panel, drawn anew each time the panel shows.
class Smile final : public engine::Component {
public:
    engine::Ref<engine::Image> smileImage;
    engine::Ref<engine::Text> smileText;
    std::vector<engine::SpriteShape> smileSprites;  // pictures to choose from
    std::vector<std::string> smileWords;

    void OnEnable() override { UpdateSmile(); }
    void UpdateSmile();
};

}  // namespace huck

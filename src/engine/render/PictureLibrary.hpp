#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.hpp"

namespace engine {

// Pictures of the layers above (a game's icons) that the sprite pass draws by signed distance, as it
// draws its own shapes, registered by name. A picture is the body of a shading-language function
//     float picture(vec2 q)
// over the unit box [-0.5, 0.5]^2 (y up) that returns the distance to the picture's edge in the same
// units (negative inside). It may call the sprite pass's helpers sdBox(p, halfSize),
// sdSegment(p, a, b, radius), sdTriangle(p, a, b, c), sdEllipse(p, radii), sdStar5(p, r, rf) and
// sdUnevenCapsule(p, r1, r2, h), and functions of its own given as `helpers`.
//
// One library per scene (the RenderSystem's); the renderer builds the pictures into its sprite
// program when the library has changed.
class PictureLibrary {
public:
    // Shapes from here on are registered pictures.
    static constexpr std::int32_t FIRST_SHAPE = 64;
    static constexpr std::size_t MAX_PICTURES = 64;

    struct Picture {
        std::string name;
        std::string helpers;  // shading-language functions the body calls
        std::string body;     // the body of float picture(vec2 q)
    };

    PictureLibrary();

    // The shape that draws it. A name registered before keeps its first picture and shape. Past
    // MAX_PICTURES the picture is refused (logged) and drawn as a circle.
    SpriteShape Register(const std::string& name, std::string helpers, std::string body);
    std::optional<SpriteShape> Find(const std::string& name) const;

    const std::vector<Picture>& pictures() const { return pictures_; }
    // Tells libraries apart, and one library's states: changes with every registration.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    static bool IsPicture(SpriteShape shape) { return static_cast<std::int32_t>(shape) >= FIRST_SHAPE; }

private:
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    std::vector<Picture> pictures_;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.hpp"
#include "engine/render/GroundCover.hpp"

namespace engine {

// Says that the scene's opaque ground covers, with no hole, the rectangle from `min` to `max` (x and
// z, from the object's position) of the horizontal plane at the object's height: the renderer then
// leaves out the sky where that ground is in view (GroundCover). The object is taken as placed by its
// position only, neither turned nor scaled. The first enabled one on an active object counts.
class Ground final : public Component {
public:
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    GroundCover Cover() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

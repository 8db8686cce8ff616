#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.hpp"

namespace engine {

// A directional light shining along its object's forward axis. The first one enabled lights the scene.
class Light final : public Component {
public:
    glm::vec4 color{1.0f, 0.98f, 0.94f, 1.0f};
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

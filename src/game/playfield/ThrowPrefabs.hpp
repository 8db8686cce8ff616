#pragma once
#include <functional>

#include "engine/core/Template.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class Frisbee;
class LineManager;

// The scene objects and templates of the throw: the aim line, the floating word and the disc.
class ThrowPrefabs {
public:
    // The aim line: a parent at the world origin (no rotation or scale) holding the start, middle
    // and finish markers, and the LineManager with a dashed, scrolling line renderer.
    static LineManager& BuildAimLine(engine::Scene& scene, engine::Transform* parent = nullptr);
    // The floating "Perfect" word (GameData.perfectWordPrefab).
    static engine::Template PerfectWordTemplate();
    // The disc (GameData.FrisbeePrefab): a rigid body with gravity off, the visible disc of two
    // materials, a child with the collider, the flight trails, and the fever and fever-gain particle
    // groups. `tune`, when given, sets the tuning values of each new disc.
    static engine::Template FrisbeeTemplate(std::function<void(Frisbee&)> tune = {});

    static constexpr float DISC_DIAMETER = 0.6f;     // world units
    static constexpr float DISC_REACH = 0.3f;        // radius of its collider
};

}  // namespace huck

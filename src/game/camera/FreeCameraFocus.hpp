#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class GameData;

// Keeps its object (the one the free camera follows) on the teammate who holds the disc, so the
// free camera stays with the play. It starts at the world origin and moves from its first update
// on; with no round in play it stays where it is.
class FreeCameraFocus final : public engine::Component {
public:
    engine::Ref<GameData> gameData;

    void Awake() override;
    void Update() override;
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class GameData;
class Stickman;

// The defending side of a figure: drives the Stickman on the same object when its zone is current.
// The flags are tested in the order isRunner, isSideStepRight, isSideStepLeft; with none set the
// opponent stands still as a blocker.
class Opponent final : public engine::Component {
public:
    static constexpr float ACTIVATE_RETRY_SECONDS = 0.02f;  // game time

    bool isRunner = false;
    bool isSideStepRight = false;
    bool isSideStepLeft = false;
    engine::Ref<huck::Stickman> stickman;  // at creation
    engine::Ref<GameData> gameData;        // at creation

    void Awake() override;

    void Activate();
    void Deactivate();
    void SetSad();
    void Victory();
};

}  // namespace huck

#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

class GameData;
class Opponent;
class Stickman;

// One throw station: the teammate who catches and throws here, and the opponents defending it.
class Zone final : public engine::Component {
public:
    engine::Ref<huck::Stickman> stickman;            // template
    engine::Ref<engine::Transform> opponentsParent;  // template
    std::vector<engine::Ref<Opponent>> Opponents;    // at creation: the active opponents, hierarchy order
    engine::Ref<GameData> gameData;                  // at creation

    huck::Stickman* Stickman() const { return stickman.Get(); }

    void Awake() override;

    void FindOpponents();
    void ActivateOpponents();
    void DeactivateOpponents();
    void SetOpponentsSad();
    void VictoryForOpponents();
};

}  // namespace huck

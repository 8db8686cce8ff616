#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

// One throw station of a level: the teammate who catches and throws there.
class Zone : public engine::Component {
public:
    engine::Ref<huck::Stickman> stickman;

    huck::Stickman* Stickman() const { return stickman.Get(); }
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The stands: owns the scene's fans and sets them jumping when a level is passed.
class Tribune final : public engine::Component {
public:
    void StartFansJumping();
};

}  // namespace huck

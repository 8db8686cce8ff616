#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The throw-length factor the camera measures before a finish or fever throw: the disc's flight
// and the slow motion's ramp scale with it. GameCamera implements it; the playfield finds it by
// this type, so it needs nothing else of the camera.
class ThrowPace : public engine::Component {
public:
    virtual float SpeedModifierCoeff() const = 0;
};

}  // namespace huck

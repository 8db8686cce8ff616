#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Ramps the global time scale for aiming, finish throws and fever throws.
class SlowMotionManager : public engine::Component {
public:
    // The slow motion work fills these.
    void NormalTime() {}
    void SlowMotionAiming() {}
    void SlowMotionOnThrow() {}
    void SlowMotionOnFever() {}
};

}  // namespace huck

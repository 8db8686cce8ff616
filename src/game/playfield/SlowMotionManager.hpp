#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Ramps the global time scale for aiming, finish throws and fever throws.
class SlowMotionManager : public engine::Component {};

}  // namespace huck

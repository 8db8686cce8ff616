#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Sits on some effect templates; it does nothing on its first frame or any later one (the effects
// are removed with the particle parent between rounds).
class PEDestroyTimed final : public engine::Component {};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The disc of a round; its placement is where the disc is now.
class Frisbee : public engine::Component {};

}  // namespace huck

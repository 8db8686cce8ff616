#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// A stick figure of either team; its placement is where it catches and throws the disc.
class Stickman : public engine::Component {};

}  // namespace huck

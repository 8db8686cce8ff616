#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Spawns the decorations that come and go during play.
class PrefabSpawner : public engine::Component {};

}  // namespace huck

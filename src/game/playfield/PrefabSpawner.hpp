#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Spawns the decorations that come and go during play.
class PrefabSpawner : public engine::Component {
public:
    void StopPrefabSpawning() {}  // the crowd and effects work fills this
};

}  // namespace huck

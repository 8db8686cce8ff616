#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace huck {

// A marker record kept on scene templates; the game logic reads none of it.
class SpawnPoint final : public engine::Component {
public:
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> wayOut;
    std::int32_t roadIndex = 0;
    std::int32_t highwayIndex = 0;

    engine::Transform* SpawnPointPlacement() const { return spawnPoint.Get(); }
    engine::Transform* WayOut() const { return wayOut.Get(); }
    std::int32_t RoadIndex() const { return roadIndex; }
    std::int32_t HighwayIndex() const { return highwayIndex; }
};

}  // namespace huck

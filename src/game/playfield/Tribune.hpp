#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace huck {

class Fan;

// The stands: owns the scene's fans and sets them jumping when a level is passed.
class Tribune final : public engine::Component {
public:
    void StartFansJumping();
    // Every fan back in its seat at rest, in a body drawn afresh (the next level takes the stands over).
    void ReseatFans();

private:
    // The fans below the stands in creation order (the order a freshly built stand wakes them),
    // listed at the first call: the stands never gain or lose one.
    const std::vector<engine::Ref<Fan>>& Fans();
    std::vector<engine::Ref<Fan>> fans_;
    bool listed_ = false;
};

}  // namespace huck

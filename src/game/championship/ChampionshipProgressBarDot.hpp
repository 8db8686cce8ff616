#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace huck {

enum class LeagueDotState { Passed = 0, Current = 1, Next = 2 };

// One league on the road to the world cup, coloured passed, current or still to come.
class ChampionshipProgressBarDot final : public engine::Component {
public:
    engine::Ref<engine::Image> dotStateImage;
    glm::vec4 passedLeague{0.3f, 0.8f, 0.45f, 1.0f};
    glm::vec4 currentLeague{1.0f, 0.84f, 0.16f, 1.0f};
    glm::vec4 nextLeague{1.0f, 1.0f, 1.0f, 0.28f};

    void UpdateDotState(LeagueDotState state);
    LeagueDotState state() const { return state_; }

private:
    LeagueDotState state_ = LeagueDotState::Next;
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The two score flags with the team names and their score dots.
class UI_Score : public engine::Component {
public:
    // The score flags work fills these.
    void UpdateFlags() {}
    void UpdateScoreAnimated(bool /*isPlayerPoint*/) {}
};

}  // namespace huck

#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Announces the match: championship, league, stage and the two teams.
class MatchAnnouncementUI : public engine::Component {
public:
    // The match announcement work fills these.
    void ActivateTabMainAnim(bool /*enable*/) {}
    void ActivateTabIdle(bool /*enable*/) {}
};

}  // namespace huck

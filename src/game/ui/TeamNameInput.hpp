#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace huck {

// What the team name field hands the player's typing to. GameInput implements it; the field finds
// it by this type, so it needs nothing else of the input controls.
class TeamNameInput : public engine::Component {
public:
    // Called on every change; an empty name changes nothing.
    virtual void ChangePlayerTeamName(const std::string& newName) = 0;
};

}  // namespace huck

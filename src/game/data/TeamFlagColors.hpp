#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace huck {

// The colours of one side's score flag: the cloth and the points drawn on it.
struct FlagColors {
    glm::vec4 flag{1.0f};
    glm::vec4 text{1.0f};
};

// Each side's flag colours as the score flags read them: taken from the outfit colour records at the
// side's body colour. Found by type; the outfit colour work implements it.
class TeamFlagColors : public engine::Component {
public:
    virtual FlagColors PlayerFlagColors() const = 0;
    virtual FlagColors OpponentFlagColors() const = 0;
};

}  // namespace huck

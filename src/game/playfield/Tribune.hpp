#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The stands with their fans.
class Tribune : public engine::Component {
public:
    void StartFansJumping() {}  // the crowd and effects work fills this
};

}  // namespace huck

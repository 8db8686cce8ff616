#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Test aid that forces chosen values into the saved progress before a level is built.
class CheatManager : public engine::Component {
public:
    void ProcessCheats() {}  // the debug cheats work fills this
};

}  // namespace huck

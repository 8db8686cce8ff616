#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Test aid that forces chosen values into the saved progress before a level is built.
class CheatManager : public engine::Component {};

}  // namespace huck

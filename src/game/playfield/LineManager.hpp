#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Builds and shows the curved aim line.
class LineManager : public engine::Component {};

}  // namespace huck

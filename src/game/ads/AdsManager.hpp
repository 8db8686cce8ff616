#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Runs rewarded videos and routes every level-ending control to the next step.
class AdsManager : public engine::Component {};

}  // namespace huck

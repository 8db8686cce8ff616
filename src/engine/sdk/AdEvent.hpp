#pragma once
#include "engine/core/Event.hpp"

namespace engine {

// The events an ad network raises (a video opened, ended, rewarded, ...).
template <class... Args>
using AdEvent = Event<Args...>;

}  // namespace engine

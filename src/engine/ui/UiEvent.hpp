#pragma once
#include "engine/core/Event.hpp"

namespace engine {

// The events a widget raises (a button's click, a field's edits).
template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace engine

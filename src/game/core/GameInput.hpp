#pragma once
#include "engine/core/Component.hpp"
#include "engine/time/Routine.hpp"

namespace huck {

// Turns the finger on the screen into the aim and the throw, and holds the button handlers.
class GameInput : public engine::Component {
public:
    engine::RoutineHandle touchHandleCoroutine;  // the running touch routine, if any

    void ActivateController() {}  // the touch input work starts the touch routine here
};

}  // namespace huck

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.hpp"

namespace engine {

// Mixed into a component that takes animation events from the Animator on its object. Operations
// are bound by name, one line each, usually in Awake:
//
//     RegisterAnimationEvent("ThrowFrisbee", &Stickman::ThrowFrisbee);
//     RegisterAnimationEvent("Footstep", [this](const AnimationEventArg& a) { Step(a.intValue); });
//
// A component may instead override OnAnimationEvent to dispatch by hand.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Runs the operation bound to `name`; false if none is, so the animator can report the event
    // as unhandled when no component of the object takes it.
    virtual bool OnAnimationEvent(std::string_view name, const AnimationEventArg& arg);

protected:
    using Operation = std::function<void(const AnimationEventArg&)>;

    // A later registration under the same name replaces the earlier one.
    void RegisterAnimationEvent(std::string name, Operation operation);
    void RegisterAnimationEvent(std::string name, std::function<void()> operation);

    template <class T>
    void RegisterAnimationEvent(std::string name, void (T::*operation)()) {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>,
                      "T must derive from AnimationEventReceiver");
        T* self = static_cast<T*>(this);
        RegisterAnimationEvent(std::move(name), Operation([self, operation](const AnimationEventArg&) {
                                   (self->*operation)();
                               }));
    }
    template <class T>
    void RegisterAnimationEvent(std::string name, void (T::*operation)(const AnimationEventArg&)) {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>,
                      "T must derive from AnimationEventReceiver");
        T* self = static_cast<T*>(this);
        RegisterAnimationEvent(std::move(name), Operation([self, operation](const AnimationEventArg& arg) {
                                   (self->*operation)(arg);
                               }));
    }

private:
    std::vector<std::pair<std::string, Operation>> operations_;
};

}  // namespace engine

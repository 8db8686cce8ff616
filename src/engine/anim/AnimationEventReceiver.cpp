/*
 * Binds operations to names and runs the one bound to an incoming event's name; registering a
 * known name replaces its entry in place, so names in the list are unique and the first match is
 * the only one.
 */
#include "engine/anim/AnimationEventReceiver.hpp"

namespace engine {

bool AnimationEventReceiver::OnAnimationEvent(std::string_view name, const AnimationEventArg& arg) {
    for (const auto& [registered, operation] : operations_) {
        if (registered != name) continue;
        // A copy: the operation may register or replace operations while it runs.
        const Operation call = operation;
        call(arg);
        return true;
    }
    return false;
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string name, Operation operation) {
    for (auto& [registered, existing] : operations_) {
        if (registered == name) {
            existing = std::move(operation);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(operation));
}

// Wraps the plain function to drop the argument, so both forms share one list and one replacement
// rule.
void AnimationEventReceiver::RegisterAnimationEvent(std::string name, std::function<void()> operation) {
    RegisterAnimationEvent(std::move(name),
                           Operation([op = std::move(operation)](const AnimationEventArg&) { op(); }));
}

}  // namespace engine

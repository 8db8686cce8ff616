#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;  // multiplies the animator's speed while this state plays
    // State to go on to when a clip that does not loop reaches its end; empty = hold the last pose.
    // Naming the entry state gives the usual "play once, then back to rest".
    std::string next;
};

// A trigger starts the target state's clip from its beginning, also when that state is playing.
struct AnimatorTransition {
    std::string trigger;
    std::string target;
    float blendSeconds = 0.0f;  // cross-fade from the pose at the moment of the trigger
    // States the trigger is taken from; empty = any state. A trigger set in another state stays set
    // until the animator reaches a state it is taken from (or ResetTrigger clears it).
    std::vector<std::string> from;

    bool TakenFrom(std::string_view state) const;
};

// Shared, read-only data once built: the states an Animator moves between and the triggers that
// move it. Built in code or loaded with AnimationLibrary.
//
//     auto c = std::make_shared<AnimatorController>("Figure");
//     c->AddState("Idle", idle);                 // the first state is the entry state
//     c->AddState("Throw", throwClip).next = "Idle";
//     c->AddTransition("Throw", "Throw", 0.1f);  // trigger "Throw" -> state "Throw", 0.1 s blend
class AnimatorController {
public:
    std::string name;
    std::string entryState;  // set by the first AddState unless given
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // the first that matches wins

    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

    // The reference stays valid until the next AddState.
    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                            float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string trigger, std::string target, float blendSeconds = 0.0f,
                                      std::vector<std::string> from = {});

    int FindState(std::string_view stateName) const;  // -1 if none
    // The transition `trigger` takes from `currentState`, or null.
    const AnimatorTransition* FindTransition(std::string_view trigger, std::string_view currentState) const;
    bool HasTrigger(std::string_view trigger) const;

    // Empty when the controller is sound; otherwise what is wrong, naming the state or trigger.
    std::string Validate() const;
};

}  // namespace engine

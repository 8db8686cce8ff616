#pragma once
#include <string>

namespace engine {

// The optional argument an animation event hands to the operation it names. Content fills the one
// the operation reads; the others keep their defaults.
struct AnimationEventArg {
    std::string stringValue;
    float floatValue = 0.0f;
    int intValue = 0;
};

// An operation, named as the components of the animator's object registered it, called once each
// time a clip's playhead reaches `timeSeconds`.
struct AnimationEvent {
    float timeSeconds = 0.0f;
    std::string name;
    AnimationEventArg arg;
};

}  // namespace engine

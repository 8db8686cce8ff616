/*
 * Holds the states and triggered transitions as plain lists that refer to each other by name. The
 * Add calls append without looking up transition targets or sources, so a transition may be added
 * before its states; Validate later resolves those names through FindState. Searches run front to
 * back and the first match wins.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

bool AnimatorTransition::TakenFrom(std::string_view state) const {
    return from.empty() || std::find(from.begin(), from.end(), state) != from.end();
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                            float speed) {
    assert(clip && "a state needs a clip");
    // An NDEBUG build drops this check, but Validate still reports a repeated name.
    assert(FindState(stateName) < 0 && "state names are unique within a controller");
    // Must come before the push_back, which moves stateName away.
    if (entryState.empty()) entryState = stateName;
    states.push_back({std::move(stateName), std::move(clip), speed, {}});
    return states.back();
}

// The returned reference points into the vector, so a later AddTransition can invalidate it.
AnimatorTransition& AnimatorController::AddTransition(std::string trigger, std::string target,
                                                      float blendSeconds, std::vector<std::string> from) {
    transitions.push_back({std::move(trigger), std::move(target), blendSeconds, std::move(from)});
    return transitions.back();
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorTransition* AnimatorController::FindTransition(std::string_view trigger,
                                                             std::string_view currentState) const {
    // List order is priority: with a transition limited to "Idle" placed before an unrestricted
    // one for the same trigger, "Idle" takes the first and other states fall through to the
    // second.
    for (const AnimatorTransition& t : transitions)
        if (t.trigger == trigger && t.TakenFrom(currentState)) return &t;
    return nullptr;
}

// Ignores the source lists, so this can be true while FindTransition gives null for the current
// state.
bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

// Stops at the first problem found, so fixing one may reveal another.
std::string AnimatorController::Validate() const {
    if (states.empty()) return "has no states";
    if (FindState(entryState) < 0) return "entry state \"" + entryState + "\" is not one of its states";
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        const std::string where = "state \"" + s.name + "\": ";
        if (s.name.empty()) return "a state has no name";
        // FindState gives the first index with that name, so for A, B, A the state at index 2 gets
        // 0 back and is reported as the repeat.
        if (FindState(s.name) != static_cast<int>(i)) return where + "the name is used twice";
        if (!s.clip) return where + "has no clip";
        // The finite test is needed for NaN, which would pass the comparison with 0.
        if (!std::isfinite(s.clip->lengthSeconds) || s.clip->lengthSeconds < 0.0f)
            return where + "clip \"" + s.clip->name + "\" has a negative length";
        // Length 0 stays valid for a clip that does not loop.
        if (s.clip->loop && s.clip->lengthSeconds <= 0.0f)
            return where + "looping clip \"" + s.clip->name + "\" needs a length above 0";
        if (!std::isfinite(s.speed) || s.speed < 0.0f) return where + "speed must be a number of at least 0";
        if (!s.next.empty() && FindState(s.next) < 0)
            return where + "next state \"" + s.next + "\" does not exist";
        if (!s.next.empty() && s.clip->loop)
            return where + "a looping clip never ends, so it cannot go on to \"" + s.next + "\"";
    }
    for (const AnimatorTransition& t : transitions) {
        const std::string where = "trigger \"" + t.trigger + "\": ";
        if (t.trigger.empty()) return "a transition has no trigger name";
        if (FindState(t.target) < 0) return where + "target state \"" + t.target + "\" does not exist";
        if (!std::isfinite(t.blendSeconds) || t.blendSeconds < 0.0f)
            return where + "blend must be at least 0 s";
        for (const std::string& f : t.from)
            if (FindState(f) < 0) return where + "source state \"" + f + "\" does not exist";
    }
    return {};
}

}  // namespace engine

/*
 * Plays the states of an AnimatorController on an object and its children. Each Advance binds the
 * controller if needed, takes at most one trigger, moves the playhead while collecting the events
 * it crosses, writes the pose and only then calls event handlers. Binding resolves track paths
 * ahead of time into one list of targets shared by the states, so that a state can write all of
 * them. StartState is where a state begins, and it raises generation_, by which Advance notices
 * that a handler changed the state.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

namespace {

// Slack for float game time: an event keyed at 0.5 s fires in the frame whose sum of frame times
// reaches 0.5 s even when that sum comes out a hair short.
constexpr double TIME_EPSILON = 1e-5;
// Passes of one clip (loops, or states chained by `next`) one step may run; a longer step drops the
// rest, so a degenerate chain of empty clips cannot hang the frame.
constexpr int MAX_PASSES_PER_STEP = 64;

const std::string NO_STATE;

}  // namespace

// Triggers form an ordered set: setting one twice before it is taken counts once, and the order of
// setting decides which TakeTrigger tries first.
void Animator::SetTrigger(std::string_view trigger) {
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

// Cuts over without a blend. Playing the current state again starts it from 0. The pose itself
// changes at the next Advance, and triggers that are waiting stay set.
void Animator::Play(std::string_view stateName) {
    const int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) {
        Warn("play:" + std::string(stateName), "object \"" + gameObject().name +
                                                   "\" was asked to play state \"" + std::string(stateName) +
                                                   "\", which its controller lacks");
        return;
    }
    StartState(index, 0.0f);
}

void Animator::Restart() {
    const int entry = controller ? controller->FindState(controller->entryState) : -1;
    if (entry >= 0) {
        StartState(entry, 0.0f);
    } else {
        state_ = -1;
        ++generation_;
    }
}

// Forgets targets and rest values, so the next Advance resolves paths again and takes the pose
// found then as the rest pose. Because bound_ is null, that bind keeps the state Restart picks
// here.
void Animator::Rebind() {
    bindings_.clear();
    stateTracks_.clear();
    bound_.reset();
    boundValid_ = false;
    Restart();
}

const std::string& Animator::currentStateName() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return NO_STATE;
    return controller->states[static_cast<std::size_t>(state_)].name;
}

// The whole part counts finished loops: 0.5 s into the third pass of a 2 s clip gives 2.25. A clip
// without length reads as finished.
float Animator::normalizedTime() const {
    if (!controller || state_ < 0) return 0.0f;
    const AnimationClip& clip = *controller->states[static_cast<std::size_t>(state_)].clip;
    if (clip.lengthSeconds <= 0.0f) return 1.0f;
    return static_cast<float>(loops_ + time_ / clip.lengthSeconds);
}

void Animator::OnEnable() {
    if (!registered_) {
        scene().GetSystem<AnimationSystem>().Register(*this);
        registered_ = true;
    }
    Restart();
}

void Animator::OnDisable() {
    if (registered_) {
        if (auto* system = scene().FindSystem<AnimationSystem>()) system->Unregister(*this);
        registered_ = false;
    }
    triggers_.clear();
    blendSeconds_ = 0.0f;
}

void Animator::Warn(const std::string& onceKey, const std::string& message) {
    scene().GetSystem<AnimationSystem>().WarnOnce(onceKey, message);
}

// Walks one child name at a time: Hips/ArmR first looks for Hips among the object's children, then
// for ArmR among those of Hips. An empty path gives the object itself, and among children with the
// same name the first wins. Null when a step finds no match.
Transform* Animator::ResolvePath(std::string_view path) const {
    Transform* at = &transform();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        Transform* found = nullptr;
        for (Transform* child : at->children())
            if (child->gameObject().name == segment) {
                found = child;
                break;
            }
        if (!found) return nullptr;
        at = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty())
            return nullptr;  // a trailing slash names nothing
    }
    return at;
}

// Builds a table saying which track of each state drives each binding, -1 for none. If state 0
// keys a position at Hips and state 1 keys that and then a rotation at ArmR, there are two
// bindings and the rows are {0, -1} and {0, 1}. Tracks that find no target are reported and left
// out, and the rest still plays.
void Animator::Bind() {
    // False on the first bind, so a state already chosen by Play or Restart survives it. A later
    // bind drops the state, and Advance starts from the entry.
    const bool switched = bound_ != nullptr;
    bindings_.clear();
    stateTracks_.clear();
    // Set before validating, so Advance does not check a refused controller again each frame; the
    // animator stays idle until the controller changes or Rebind is called.
    bound_ = controller;
    boundValid_ = false;
    const std::string problem = controller->Validate();
    if (!problem.empty()) {
        Warn("controller:" + controller->name + ":" + problem,
             "controller \"" + controller->name + "\" on object \"" + gameObject().name + "\" " + problem);
        state_ = -1;
        return;
    }
    // Pairs of (state, track) -> binding, gathered before the table's width is known.
    struct Use {
        std::size_t state;
        int track;
        int binding;
    };
    std::vector<Use> uses;
    for (std::size_t s = 0; s < controller->states.size(); ++s) {
        const AnimationClip& clip = *controller->states[s].clip;
        for (std::size_t k = 0; k < clip.tracks().size(); ++k) {
            const AnimationTrack& track = clip.tracks()[k];
            Transform* target = ResolvePath(track.path);
            if (!target) {
                Warn("path:" + gameObject().name + ":" + track.path,
                     "clip \"" + clip.name + "\" keys \"" + track.path + "\", which object \"" +
                         gameObject().name + "\" does not have");
                continue;
            }
            Component* tintOwner = nullptr;
            Tintable* tint = nullptr;
            if (track.property == TrackProperty::Color) {
                for (const auto& c : target->gameObject().components())
                    if ((tint = dynamic_cast<Tintable*>(c.get()))) {
                        tintOwner = c.get();
                        break;
                    }
                if (!tint) {
                    Warn("tint:" + gameObject().name + ":" + track.path,
                         "clip \"" + clip.name + "\" keys the colour of \"" + track.path + "\" on object \"" +
                             gameObject().name + "\", which has nothing to tint");
                    continue;
                }
            }
            int binding = -1;
            for (std::size_t b = 0; b < bindings_.size(); ++b)
                if (bindings_[b].target == target && bindings_[b].property == track.property)
                    binding = static_cast<int>(b);
            if (binding < 0) {
                Binding nb;
                nb.target = target;
                nb.tintOwner = tintOwner;
                nb.tint = tint;
                nb.property = track.property;
                // The value found at binding time is the rest value, which Sample writes in states
                // that do not key this binding.
                Read(nb, nb.restValue, nb.restRotation);
                bindings_.push_back(nb);
                binding = static_cast<int>(bindings_.size() - 1);
            }
            uses.push_back({s, static_cast<int>(k), binding});
        }
    }
    stateTracks_.assign(controller->states.size(), std::vector<int>(bindings_.size(), -1));
    for (const Use& u : uses) stateTracks_[u.state][static_cast<std::size_t>(u.binding)] = u.track;
    boundValid_ = true;
    // State indices of another controller mean nothing here.
    if (switched) state_ = -1;
}

void Animator::StartState(int stateIndex, float blendSeconds) {
    state_ = stateIndex;
    time_ = 0.0;
    loops_ = 0;
    nextEvent_ = 0;
    ++generation_;
    blendSeconds_ = 0.0f;
    blendElapsed_ = 0.0f;
    // Blending needs bindings that belong to the present controller; without them the state starts
    // at full weight. The pose is read from the objects themselves, so a transition taken halfway
    // through another blend starts from the mixed pose reached so far.
    if (blendSeconds > 0.0f && boundValid_ && bound_ == controller) {
        blendSeconds_ = blendSeconds;
        for (Binding& b : bindings_) Read(b, b.blendFromValue, b.blendFromRotation);
    }
}

// Takes the first trigger in order that leads out of the current state, and at most one per step.
// A trigger with no transition from this state stays set and waits for a state that has one; a
// trigger the controller does not know is reported and dropped.
void Animator::TakeTrigger() {
    const std::string& current = controller->states[static_cast<std::size_t>(state_)].name;
    for (std::size_t i = 0; i < triggers_.size();) {
        const std::string name = triggers_[i];
        if (!controller->HasTrigger(name)) {
            Warn("trigger:" + controller->name + ":" + name,
                 "controller \"" + controller->name + "\" has no transition for trigger \"" + name + "\"");
            triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (const AnimatorTransition* t = controller->FindTransition(name, current)) {
            triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
            StartState(controller->FindState(t->target), t->blendSeconds);
            return;
        }
        ++i;
    }
}

// nextEvent_ only moves forward within a pass, so each event is collected once. With the slack, a
// playhead at 0.499995 already takes an event at 0.5.
void Animator::CollectEvents(const AnimationClip& clip, std::vector<const AnimationEvent*>& crossed) {
    const auto& events = clip.events();
    while (nextEvent_ < events.size() && events[nextEvent_].timeSeconds <= time_ + TIME_EPSILON)
        crossed.push_back(&events[nextEvent_++]);
}

// Uses up the step pass by pass. A looping 1 s clip at 0.9 s, speed 2, given 0.3 s reaches end =
// 1.5; the 0.5 beyond the end is divided by the rate, leaving 0.25 s for the next pass, which ends
// at 0.5. Dividing matters because a following state may have another speed.
void Animator::Run(double seconds, std::vector<const AnimationEvent*>& crossed) {
    for (int pass = 0; pass < MAX_PASSES_PER_STEP; ++pass) {
        const AnimatorState& state = controller->states[static_cast<std::size_t>(state_)];
        const AnimationClip& clip = *state.clip;
        CollectEvents(clip, crossed);  // the events at 0 of a clip that has just started
        const double rate = state.speed;
        if (seconds <= 0.0 || rate <= 0.0) return;
        const double length = clip.lengthSeconds;
        const double end = time_ + seconds * rate;
        if (end < length - TIME_EPSILON) {
            time_ = end;
            CollectEvents(clip, crossed);
            return;
        }
        // This pass ends within the step: every event left in it fires, then the step goes on in
        // the next pass with the time that is left.
        time_ = length;
        while (nextEvent_ < clip.events().size()) crossed.push_back(&clip.events()[nextEvent_++]);
        seconds = std::max(0.0, (end - length) / rate);
        if (clip.loop) {
            time_ = 0.0;
            nextEvent_ = 0;
            ++loops_;
            continue;
        }
        const int next = state.next.empty() ? -1 : controller->FindState(state.next);
        if (next < 0) return;  // holds the last pose
        StartState(next, 0.0f);
    }
}

void Animator::Read(const Binding& b, glm::vec4& value, glm::quat& rotation) const {
    const Transform* t = b.target.Get();
    if (!t) return;
    switch (b.property) {
        case TrackProperty::LocalPosition:
            value = glm::vec4(t->localPosition(), 0.0f);
            break;
        case TrackProperty::LocalRotation:
            rotation = t->localRotation();
            break;
        case TrackProperty::LocalScale:
            value = glm::vec4(t->localScale(), 0.0f);
            break;
        case TrackProperty::Color:
            if (b.tintOwner) value = b.tint->GetTint();
            break;
    }
}

void Animator::Write(const Binding& b, const glm::vec4& value, const glm::quat& rotation) const {
    Transform* t = b.target.Get();
    if (!t) return;
    switch (b.property) {
        case TrackProperty::LocalPosition:
            t->SetLocalPosition(glm::vec3(value));
            break;
        case TrackProperty::LocalRotation:
            t->SetLocalRotation(rotation);
            break;
        case TrackProperty::LocalScale:
            t->SetLocalScale(glm::vec3(value));
            break;
        case TrackProperty::Color:
            if (b.tintOwner) b.tint->SetTint(value);
            break;
    }
}

// The blend runs on the animator's time, before the state's own speed is applied: a 0.1 s blend
// after a 0.02 s step has weight 0.2. The start pose stays fixed while the new clip moves on.
void Animator::Sample(float blendDeltaSeconds) {
    float weight = 1.0f;
    if (blendSeconds_ > 0.0f) {
        blendElapsed_ += blendDeltaSeconds;
        weight = std::clamp(blendElapsed_ / blendSeconds_, 0.0f, 1.0f);
        if (weight >= 1.0f) blendSeconds_ = 0.0f;
    }
    const auto s = static_cast<std::size_t>(state_);
    const AnimationClip& clip = *controller->states[s].clip;
    const std::vector<int>& tracks = stateTracks_[s];
    const float t = static_cast<float>(time_);
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        // A binding this state does not key goes back to its rest value; otherwise it would keep
        // the pose of the state before.
        glm::vec4 value = b.restValue;
        glm::quat rotation = b.restRotation;
        if (tracks[i] >= 0) {
            const AnimationTrack& track = clip.tracks()[static_cast<std::size_t>(tracks[i])];
            if (b.property == TrackProperty::LocalRotation)
                rotation = track.SampleRotation(t);
            else
                value = track.SampleVector(t);
        }
        if (weight < 1.0f) {
            value = glm::mix(b.blendFromValue, value, weight);
            rotation = glm::normalize(glm::slerp(b.blendFromRotation, rotation, weight));
        }
        Write(b, value, rotation);
    }
}

// Enabled receivers are all offered the event, even after one has handled it. If a handler
// switches the object off, the rest are skipped and no warning is given.
void Animator::Dispatch(const AnimationEvent& event) {
    bool handled = false;
    // A snapshot: a handler may add components. Removed ones stay allocated until the end of the frame.
    const std::vector<Component*> components = gameObject().GetComponents<Component>();
    for (Component* c : components) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        if (!receiver || !c->enabled()) continue;
        if (receiver->OnAnimationEvent(event.name, event.arg)) handled = true;
        if (!gameObject().activeInHierarchy()) return;
    }
    if (!handled)
        Warn("event:" + event.name, "no component of object \"" + gameObject().name +
                                        "\" takes animation event \"" + event.name + "\"");
}

void Animator::Advance(float deltaSeconds) {
    if (!controller) return;
    // Keeps the clips alive while their events run, even if a handler swaps the controller.
    const std::shared_ptr<const AnimatorController> playing = controller;
    // A controller that gained states after binding (content is meant to be finished first) is bound again.
    if (bound_ != controller || (boundValid_ && stateTracks_.size() != controller->states.size())) Bind();
    if (!boundValid_) return;
    if (state_ < 0) StartState(controller->FindState(controller->entryState), 0.0f);
    TakeTrigger();

    const double seconds = static_cast<double>(deltaSeconds) * std::max(0.0f, speed);
    std::vector<const AnimationEvent*> crossed;
    Run(seconds, crossed);
    Sample(static_cast<float>(seconds));

    // Events run after the pose is set. A handler that switches the animator off, restarts it,
    // starts another state or swaps the controller ends the rest of this step's events.
    const std::uint64_t generation = generation_;
    for (const AnimationEvent* event : crossed) {
        if (!isActiveAndEnabled() || generation_ != generation || controller != playing) break;
        Dispatch(*event);
    }
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

// Plays an AnimatorController on its object: takes named triggers, samples the current state's clip
// onto the children its tracks name, and fires the clip's events on the object's components
// (AnimationEventReceiver) in the frame's animation step (AnimationSystem), in game time.
//
// Switching the animator or its object off and on returns it to the entry state at time 0; triggers
// are cleared when it is switched off. A trigger set while it is off stays set until it runs.
//
// Each property that some clip of the controller keys is written every step: from the current clip
// where it keys it, otherwise with the value it had when the animator first bound to its children
// (so an arm a throw raised comes back down in a clip that never mentions it).
class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;  // another controller restarts at its entry
    float speed = 1.0f;                                    // multiplies game time

    // Triggers are taken one per step, in the order they were set; a trigger whose transition only
    // leaves other states waits until the animator is in one of them.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Starts the state's clip from its beginning, without a blend.
    void Play(std::string_view stateName);
    // Back to the entry state at time 0. Set triggers stay set.
    void Restart();
    // Looks the tracks' children up again and takes their present values as the rest values, then
    // restarts. For objects whose children changed after the animator first ran.
    void Rebind();

    // Empty when there is no controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Seconds into the current state's clip.
    float stateTimeSeconds() const { return static_cast<float>(time_); }
    // Fraction of the clip played; for a looping clip the whole part counts the completed loops.
    float normalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

    // The animation step, called by AnimationSystem for an enabled animator of an active object.
    void Advance(float deltaSeconds);

private:
    struct Binding {
        Ref<Transform> target;
        Ref<Component> tintOwner;  // the Tintable's component, for colour tracks
        Tintable* tint = nullptr;  // read only while tintOwner is alive
        TrackProperty property = TrackProperty::LocalPosition;
        glm::vec4 restValue{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec4 blendFromValue{0.0f};
        glm::quat blendFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Bind();
    Transform* ResolvePath(std::string_view path) const;
    void StartState(int stateIndex, float blendSeconds);
    void TakeTrigger();
    void Run(double seconds, std::vector<const AnimationEvent*>& crossed);
    void CollectEvents(const AnimationClip& clip, std::vector<const AnimationEvent*>& crossed);
    void Sample(float blendDeltaSeconds);
    void Read(const Binding& b, glm::vec4& value, glm::quat& rotation) const;
    void Write(const Binding& b, const glm::vec4& value, const glm::quat& rotation) const;
    void Dispatch(const AnimationEvent& event);
    void Warn(const std::string& onceKey, const std::string& message);

    std::shared_ptr<const AnimatorController> bound_;  // the controller the bindings were made for
    bool boundValid_ = false;
    std::vector<Binding> bindings_;
    std::vector<std::vector<int>> stateTracks_;  // [state][binding] -> track of the state's clip, or -1

    int state_ = -1;
    double time_ = 0.0;  // seconds into the state's clip
    int loops_ = 0;
    std::size_t nextEvent_ = 0;  // first event of the clip not yet fired in this pass
    float blendSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
    std::uint64_t generation_ = 0;  // changes whenever a state starts
    std::vector<std::string> triggers_;
    bool registered_ = false;
};

}  // namespace engine

#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.hpp"

namespace engine {

// What a track keys on the object its path names.
enum class TrackProperty {
    LocalPosition,
    LocalRotation,  // keyed as Euler degrees (pitch x, yaw y, roll z, as Transform), blended as quaternions
    LocalScale,
    Color,  // the first Tintable component of the object
};

// How the value moves from a key to the next one.
enum class KeyInterpolation {
    Linear,
    Step,       // holds this key's value until the next key
    EaseInOut,  // smoothstep: slow out of this key, slow into the next
};

struct Vector3Key {
    float timeSeconds = 0.0f;
    glm::vec3 value{0.0f};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

struct ColorKey {
    float timeSeconds = 0.0f;
    glm::vec4 color{1.0f};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

// One key of a track. `value` holds the position, scale or colour; rotation keys keep their Euler
// degrees in `value` and the quaternion the track interpolates in `rotation`.
struct Keyframe {
    float timeSeconds = 0.0f;
    glm::vec4 value{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

// The keys of one property of one object. Before the first key the track holds the first value,
// after the last key the last one.
//
// Rotations are slerped between the quaternions of neighbouring keys, always along the shorter arc:
// a turn of more than 180 degrees between two keys needs a key in between. This keeps blends of
// whole-body turns free of the wobble that interpolating each Euler angle gives.
struct AnimationTrack {
    std::string path;  // slash-separated child names from the animator's object; "" = the object
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys;  // ascending time

    glm::vec4 SampleVector(float timeSeconds) const;
    glm::quat SampleRotation(float timeSeconds) const;
};

// A named stretch of animation: tracks keyed over `lengthSeconds` and events at set times. Clips
// are shared, read-only content once built.
class AnimationClip {
public:
    std::string name;
    float lengthSeconds = 0.0f;
    bool loop = false;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLengthSeconds, bool looping = false)
        : name(std::move(clipName)), lengthSeconds(clipLengthSeconds), loop(looping) {}

    // Keys are sorted by time (keys at equal times keep their order). Rotation keys are Euler degrees.
    AnimationClip& AddPositionTrack(std::string path, std::vector<Vector3Key> keys);
    AnimationClip& AddRotationTrack(std::string path, std::vector<Vector3Key> keys);
    AnimationClip& AddScaleTrack(std::string path, std::vector<Vector3Key> keys);
    AnimationClip& AddColorTrack(std::string path, std::vector<ColorKey> keys);
    // Events at equal times fire in the order they were added.
    AnimationClip& AddEvent(float timeSeconds, std::string operation, AnimationEventArg arg = {});

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    static std::string_view PropertyName(TrackProperty property);

private:
    AnimationClip& AddTrack(std::string path, TrackProperty property, std::vector<Keyframe> keys);

    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;  // ascending time
};

}  // namespace engine

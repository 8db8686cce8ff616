/*
 * Builds keyframe tracks and timed events for a clip, and samples a track at a given time. The
 * typed Add methods turn their keys into the common Keyframe form and hand them to AddTrack, which
 * sorts them by time and stores the track. Sampling relies on that order, because it finds the
 * segment by binary search. Times outside the keys hold the first or last key's value, so nothing
 * extrapolates or loops here. A track must have at least one key.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.hpp"

namespace engine {

namespace {

// Index of the key that starts the segment holding `t`, and the eased fraction into that segment.
// Requires at least two keys and t inside (first, last).
struct Segment {
    std::size_t index = 0;
    float fraction = 0.0f;
};

Segment FindSegment(const std::vector<Keyframe>& keys, float t) {
    // Finds the first key strictly later than t, so the key before it starts the segment. With
    // keys at 0, 1, 1 and 2 and t = 1, next is 3 and index is 2: of two keys at one time, the
    // later one wins.
    const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                        [](float time, const Keyframe& k) { return time < k.timeSeconds; });
    const std::size_t next = static_cast<std::size_t>(after - keys.begin());
    const std::size_t index = next - 1;
    const Keyframe& a = keys[index];
    const Keyframe& b = keys[next];
    const float span = b.timeSeconds - a.timeSeconds;
    float u = span > 0.0f ? (t - a.timeSeconds) / span : 1.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    // The segment's starting key chooses the easing, so the last key's interpolation has no
    // effect.
    switch (a.interpolation) {
        case KeyInterpolation::Linear:
            break;
        case KeyInterpolation::Step:
            // Holds the starting key's value until the next key's time is reached.
            u = 0.0f;
            break;
        case KeyInterpolation::EaseInOut:
            // Smoothstep, flat at both ends: u = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0.5
            // stays 0.5.
            u = u * u * (3.0f - 2.0f * u);
            break;
    }
    return {index, u};
}

bool BeforeFirst(const std::vector<Keyframe>& keys, float t) {
    // A lone key counts as constant for all times, which also guarantees FindSegment the two keys
    // it needs.
    return keys.size() == 1 || t <= keys.front().timeSeconds;
}

}  // namespace

glm::vec4 AnimationTrack::SampleVector(float timeSeconds) const {
    assert(!keys.empty() && "a track needs at least one key");
    if (BeforeFirst(keys, timeSeconds)) return keys.front().value;
    // Must come before FindSegment: at or past the last key the search would return the end, and
    // keys[next] would be out of range.
    if (timeSeconds >= keys.back().timeSeconds) return keys.back().value;
    const Segment s = FindSegment(keys, timeSeconds);
    return glm::mix(keys[s.index].value, keys[s.index + 1].value, s.fraction);
}

glm::quat AnimationTrack::SampleRotation(float timeSeconds) const {
    assert(!keys.empty() && "a track needs at least one key");
    if (BeforeFirst(keys, timeSeconds)) return keys.front().rotation;
    if (timeSeconds >= keys.back().timeSeconds) return keys.back().rotation;
    const Segment s = FindSegment(keys, timeSeconds);
    return glm::normalize(glm::slerp(keys[s.index].rotation, keys[s.index + 1].rotation, s.fraction));
}

AnimationClip& AnimationClip::AddTrack(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
    assert(!keys.empty() && "a track needs at least one key");
    // Stability keeps keys of equal time in the order given, so two keys at one time between
    // others make a jump: the value runs up to the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.timeSeconds < b.timeSeconds; });
    tracks_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddPositionTrack(std::string path, std::vector<Vector3Key> keys) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const Vector3Key& k : keys)
        out.push_back({k.timeSeconds, glm::vec4(k.value, 0.0f), {}, k.interpolation});
    return AddTrack(std::move(path), TrackProperty::LocalPosition, std::move(out));
}

AnimationClip& AnimationClip::AddScaleTrack(std::string path, std::vector<Vector3Key> keys) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const Vector3Key& k : keys)
        out.push_back({k.timeSeconds, glm::vec4(k.value, 0.0f), {}, k.interpolation});
    return AddTrack(std::move(path), TrackProperty::LocalScale, std::move(out));
}

AnimationClip& AnimationClip::AddRotationTrack(std::string path, std::vector<Vector3Key> keys) {
    // Sorted here, before AddTrack does it again, because the sign check below compares each key
    // with its neighbour in time.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Vector3Key& a, const Vector3Key& b) { return a.timeSeconds < b.timeSeconds; });
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const Vector3Key& k : keys) {
        glm::quat q = Transform::FromEuler(k.value);
        // Neighbouring keys on the same hemisphere, so every segment takes the shorter arc.
        if (!out.empty() && glm::dot(out.back().rotation, q) < 0.0f) q = -q;
        // The Euler angles stay in value, but SampleRotation reads only the quaternion.
        out.push_back({k.timeSeconds, glm::vec4(k.value, 0.0f), q, k.interpolation});
    }
    return AddTrack(std::move(path), TrackProperty::LocalRotation, std::move(out));
}

AnimationClip& AnimationClip::AddColorTrack(std::string path, std::vector<ColorKey> keys) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const ColorKey& k : keys) out.push_back({k.timeSeconds, k.color, {}, k.interpolation});
    return AddTrack(std::move(path), TrackProperty::Color, std::move(out));
}

AnimationClip& AnimationClip::AddEvent(float timeSeconds, std::string operation, AnimationEventArg arg) {
    assert(!operation.empty() && "an animation event needs an operation name");
    // Keeps events ordered by time without a later sort; an event with the same time as an
    // existing one goes after it.
    const auto at = std::upper_bound(events_.begin(), events_.end(), timeSeconds,
                                     [](float t, const AnimationEvent& e) { return t < e.timeSeconds; });
    events_.insert(at, AnimationEvent{timeSeconds, std::move(operation), std::move(arg)});
    return *this;
}

std::string_view AnimationClip::PropertyName(TrackProperty property) {
    switch (property) {
        case TrackProperty::LocalPosition:
            return "position";
        case TrackProperty::LocalRotation:
            return "rotation";
        case TrackProperty::LocalScale:
            return "scale";
        case TrackProperty::Color:
            return "color";
    }
    return "?";
}

}  // namespace engine

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Transform.hpp"

using namespace engine;

namespace {

struct SampleCase {
    float time;
    float expected;
};

}  // namespace

TEST(AnimationTrack, EachKeyShapesTheSegmentItStartsAndTheEndsHold) {
    AnimationClip clip("c", 3.0f);
    // Given out of order: the clip sorts them.
    clip.AddPositionTrack("", {{2.0f, glm::vec3(20), KeyInterpolation::EaseInOut},
                               {0.0f, glm::vec3(0), KeyInterpolation::Linear},
                               {3.0f, glm::vec3(30)},
                               {1.0f, glm::vec3(10), KeyInterpolation::Step}});
    const AnimationTrack& track = clip.tracks().front();
    const SampleCase cases[] = {
        {-1.0f, 0.0f},      // before the first key
        {0.5f, 5.0f},       // linear
        {1.0f, 10.0f},      // on a key
        {1.9f, 10.0f},      // a step key holds until the next key
        {2.25f, 21.5625f},  // ease in-out: smoothstep(0.25) = 0.15625
        {2.5f, 25.0f},      // ...and half way at the middle
        {4.0f, 30.0f},      // after the last key
    };
    for (const SampleCase& c : cases)
        EXPECT_NEAR(track.SampleVector(c.time).y, c.expected, 1e-4f) << "t=" << c.time;
}

TEST(AnimationTrack, RotationTakesTheShorterArcAcrossTheWrap) {
    AnimationClip clip("turn", 1.0f);
    clip.AddRotationTrack("", {{0.0f, glm::vec3(0, 170, 0)}, {1.0f, glm::vec3(0, -170, 0)}});
    const AnimationTrack& track = clip.tracks().front();
    // Euler interpolation of 170 -> -170 would swing through 0; the quaternion path passes 180.
    EXPECT_NEAR(Transform::ToEuler(track.SampleRotation(0.5f)).y, 180.0f, 1e-3f);
    EXPECT_NEAR(Transform::ToEuler(track.SampleRotation(0.25f)).y, 175.0f, 1e-3f);
}

TEST(AnimationClip, EventsKeepTimeOrderAndInsertionOrderAtEqualTimes) {
    AnimationClip clip("c", 1.0f);
    clip.AddEvent(0.5f, "B").AddEvent(0.2f, "A").AddEvent(0.5f, "C");
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].name, "A");
    EXPECT_EQ(clip.events()[1].name, "B");
    EXPECT_EQ(clip.events()[2].name, "C");
}

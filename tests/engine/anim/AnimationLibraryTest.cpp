/*
 * Loads animation content from JSON text and checks both outcomes. A valid document is parsed, its
 * clips and controller are read back, and the controller then drives an Animator on a small scene
 * stepped frame by frame, so parsing and playback are checked together. A table of faulty
 * documents must each be refused with an error that names the file and the member at fault,
 * leaving the library empty. A path that cannot be opened must be reported as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

// At speed 2 the 0.5 s Throw clip takes 0.25 s of game time, or 15 frames of 1/60 s. Its arm turns
// with easing while its height jumps from 1 to 2 at 0.25 s, so one sample can tell the two
// interpolations apart. The second keys give no interpolation, which must read as linear.
const char* const FIGURE_JSON = R"({
  "clips": [
    { "name": "Idle", "length": 1, "loop": true,
      "tracks": [ { "path": "Arm", "property": "rotation", "keys": [ { "time": 0, "value": [0, 0, 0] } ] } ] },
    { "name": "Throw", "length": 0.5,
      "tracks": [
        { "path": "Arm", "property": "rotation",
          "keys": [ { "time": 0, "value": [0, 0, 0], "interpolation": "easeInOut" }, { "time": 0.5, "value": [-90, 0, 0] } ] },
        { "path": "Arm", "property": "position",
          "keys": [ { "time": 0, "value": [0, 1, 0], "interpolation": "step" }, { "time": 0.25, "value": [0, 2, 0] } ] }
      ],
      "events": [ { "time": 0.25, "name": "ThrowFrisbee", "string": "disc", "float": 2.5, "int": 3 } ] }
  ],
  "controllers": [
    { "name": "Figure", "entry": "Idle",
      "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Throw", "clip": "Throw", "speed": 2, "next": "Idle" } ],
      "transitions": [ { "trigger": "Throw", "target": "Throw", "blend": 0.1, "from": [ "Idle" ] } ] }
  ]
})";

}  // namespace

// Checks the parsed values first, then plays the controller, since a field could be stored
// correctly and still not take effect.
TEST(AnimationLibrary, LoadsClipsAndControllersThatDriveAnAnimator) {
    AnimationLibrary library;
    std::string error;
    // The ASSERT forms stop the test here, because the lines below index into what was loaded and
    // dereference it.
    ASSERT_TRUE(library.LoadJson(FIGURE_JSON, "figure.json", error)) << error;
    const auto controller = library.FindController("Figure");
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->states.size(), 2u);
    EXPECT_EQ(controller->states[1].speed, 2.0f);
    EXPECT_EQ(controller->states[1].next, "Idle");
    ASSERT_EQ(controller->transitions.size(), 1u);
    EXPECT_EQ(controller->transitions[0].blendSeconds, 0.1f);
    const auto throwClip = library.FindClip("Throw");
    ASSERT_TRUE(throwClip);
    ASSERT_EQ(throwClip->events().size(), 1u);
    EXPECT_EQ(throwClip->events()[0].arg.stringValue, "disc");
    EXPECT_EQ(throwClip->events()[0].arg.floatValue, 2.5f);
    EXPECT_EQ(throwClip->events()[0].arg.intValue, 3);
    EXPECT_EQ(throwClip->tracks()[0].keys[0].interpolation, KeyInterpolation::EaseInOut);
    // This key has no "interpolation" member in the JSON, so this is the default.
    EXPECT_EQ(throwClip->tracks()[0].keys[1].interpolation, KeyInterpolation::Linear);
    EXPECT_EQ(throwClip->tracks()[1].keys[0].interpolation, KeyInterpolation::Step);

    Scene scene;
    GameObject& figure = scene.CreateGameObject("Figure");
    // The tracks address the child by the path "Arm", so the object must carry that name and sit
    // directly under the figure that holds the animator.
    Transform& arm = scene.CreateGameObject("Arm", &figure.transform()).transform();
    Animator& animator = figure.AddComponent<Animator>();
    animator.controller = controller;
    HeadlessRunner runner(scene);
    // The Throw transition is accepted only from Idle, the entry state, so the animator runs there
    // for a frame before the trigger is set.
    runner.Step(1);
    animator.SetTrigger("Throw");
    runner.Step(12);  // 0.2 s at speed 2 is 0.4 s into the clip, past the 0.1 s blend
    EXPECT_EQ(animator.currentStateName(), "Throw");
    // 0.4 s of the 0.5 s clip is 0.8 of the segment, giving -90 * 0.896 = -80.64 degrees. The
    // angle reads back in positive form, as 279.36.
    EXPECT_NEAR(arm.localEulerAngles().x, 360.0f - 90.0f * 0.896f, 1e-2f);  // smoothstep(0.8) = 0.896
    // The step key at height 1 gave way at 0.25 s, so the arm is at exactly 2 with no value in
    // between.
    EXPECT_NEAR(arm.localPosition().y, 2.0f, 1e-5f);
    // 16 frames at speed 2 make 0.533 s, past the clip's end, so "next" has led back to Idle.
    runner.Step(4);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

// Each document is meant to break one rule, so the expected message is tied to that rule.
// Positions are given as a member path with zero-based indices, such as
// clips[0].tracks[0].keys[1].time for the second key of the first track.
TEST(AnimationLibrary, RejectsBadContentNamingTheFileAndTheMember) {
    struct Case {
        const char* json;
        // Matched as a substring, so a case may leave out the file name; the prefix is checked
        // separately for each case.
        const char* message;  // expected within the error
    };
    // The misspelled "lenght" belongs to its case: an unknown member is an error rather than being
    // ignored, so a typing mistake in content cannot silently fall back to a default.
    const Case cases[] = {
        {R"({"clips": [{"name": "A", "length": -1}]})", "figure.json: clips[0].length: must be at least 0"},
        {R"({"clips": [{"name": "A", "length": 0, "loop": true}]})",
         "clips[0].length: a looping clip needs a length"},
        {R"({"clips": [{"name": "A", "lenght": 1}]})", "clips[0].lenght: unknown member"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "size", "keys": []}]}]})",
         "clips[0].tracks[0].property: unknown property \"size\""},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "scale", "keys": []}]}]})",
         "clips[0].tracks[0].keys: a track needs at least one key"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "scale",
            "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 2, "value": [1, 1, 1]}]}]}]})",
         "clips[0].tracks[0].keys[1].time: 2 is past the clip's length 1"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "scale",
            "keys": [{"time": 0.5, "value": [1, 1, 1]}, {"time": 0.2, "value": [1, 1, 1]}]}]}]})",
         "clips[0].tracks[0].keys[1].time: keys must be in time order"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "color",
            "keys": [{"time": 0, "value": [1, 1, 1]}]}]}]})",
         "clips[0].tracks[0].keys[0].value: expected an array of 4 numbers"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B", "property": "position",
            "keys": [{"time": 0, "value": [0, "up", 0]}]}]}]})",
         "clips[0].tracks[0].keys[0].value[1]: expected a number"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"path": "B//C", "property": "scale",
            "keys": [{"time": 0, "value": [1, 1, 1]}]}]}]})",
         "clips[0].tracks[0].path: child path \"B//C\" has an empty name"},
        {R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
         "clips[0].events[0]: missing member \"name\""},
        {R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 0.5, "name": "X", "int": 1.5}]}]})",
         "clips[0].events[0].int: expected a whole number"},
        {R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
         "clips[1].name: clip \"A\" is named twice"},
        {R"({"clips": [{"name": "A", "length": 1}], "controllers": [{"name": "C", "states": [{"name": "S", "clip": "B"}]}]})",
         "controllers[0].states[0].clip: no clip named \"B\""},
        {R"({"clips": [{"name": "A", "length": 1}],
             "controllers": [{"name": "C", "entry": "T", "states": [{"name": "S", "clip": "A"}]}]})",
         "controllers[0].entry: no state named \"T\""},
        {R"({"clips": [{"name": "A", "length": 1, "loop": true}],
             "controllers": [{"name": "C", "states": [{"name": "S", "clip": "A", "next": "S"}]}]})",
         "controllers[0].states[0].next: clip \"A\" loops"},
        {R"({"clips": [{"name": "A", "length": 1}],
             "controllers": [{"name": "C", "states": [{"name": "S", "clip": "A"}],
                              "transitions": [{"trigger": "Go", "target": "S", "from": ["Q"]}]}]})",
         "controllers[0].transitions[0].from[0]: no state named \"Q\""},
        {R"({"clips": [{"name": "A", "length": 1}],
             "controllers": [{"name": "C", "states": [{"name": "S", "clip": "A"}],
                              "transitions": [{"trigger": "Go", "target": "S", "blend": -0.1}]}]})",
         "controllers[0].transitions[0].blend: must be at least 0"},
        {R"({"clips": [)", "figure.json: not valid JSON"},
    };
    // A new library per case keeps the counts below from depending on an earlier case.
    for (const Case& c : cases) {
        AnimationLibrary library;
        std::string error;
        EXPECT_FALSE(library.LoadJson(c.json, "figure.json", error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "error: " << error << "\nexpected: " << c.message;
        // rfind with position 0 can match only at the very start, so this tests that the error
        // begins with the file name.
        EXPECT_EQ(error.rfind("figure.json: ", 0), 0u) << error;
        // Nothing of a bad file is kept.
        EXPECT_EQ(library.clipCount(), 0u);
        // Several cases hold a valid clip before the fault, such as the second clip named "A" or a
        // controller with a bad state. The counts must still be zero, so loading is all or
        // nothing.
        EXPECT_EQ(library.controllerCount(), 0u);
    }
}

// Here the whole error is compared, so the path must appear as it was passed in, with nothing
// added.
TEST(AnimationLibrary, FileThatCannotBeReadIsNamed) {
    AnimationLibrary library;
    std::string error;
    EXPECT_FALSE(library.LoadFile("/nonexistent/anim/figure.json", error));
    EXPECT_EQ(error, "/nonexistent/anim/figure.json: cannot be read");
}

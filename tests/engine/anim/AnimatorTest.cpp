/*
 * Plays controllers on a small figure in a headless scene and checks poses, states and fired
 * events after a known number of frames. The fixture's Spawn builds the figure around a
 * controller, and a listener on it writes the events it receives into a journal owned by the
 * fixture. A test then sets triggers, steps the runner and compares the results. With the runner's
 * default frame of 1/60 s, times in the clips translate directly into frame counts: 15 steps are
 * 0.25 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

// Keeps the tint in a plain field, so a test can read what a colour track wrote without needing a
// renderer.
struct Swatch final : Component, Tintable {
    glm::vec4 color{1.0f};
    glm::vec4 GetTint() const override { return color; }
    void SetTint(const glm::vec4& c) override { color = c; }
};

// What a Listener heard, kept outside it so it can be read after its object is gone.
struct Journal {
    // Names in the order they fired, so a test can compare the sequence as well as the counts.
    std::vector<std::string> heard;
    // Written only by Say; the other handlers leave it alone.
    AnimationEventArg lastArg;

    int Count(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
};

// Records the events it takes; some names also do something to the object.
struct Listener final : Component, AnimationEventReceiver {
    // Spawn sets this after adding the component. The handlers dereference it without a check, so
    // it must be set before the first event fires.
    Journal* journal = nullptr;

    // The handlers capture the component and look up the journal only when they run, so it does
    // not matter that the pointer is still null at registration.
    void Awake() override {
        // The name is captured as a pointer to a string literal, which outlives the loop and the
        // component.
        for (const char* name : {"Start", "Mid", "Hit", "Release", "Second"})
            RegisterAnimationEvent(name, [this, name] { journal->heard.push_back(name); });
        // Registered as a member function taking the argument, unlike the lambdas, which ignore
        // it.
        RegisterAnimationEvent("Say", &Listener::Say);
        // The entry is written before the object is switched off, so the journal shows that the
        // handler ran.
        RegisterAnimationEvent("SwitchOff", [this] {
            journal->heard.push_back("SwitchOff");
            gameObject().SetActive(false);
        });
        RegisterAnimationEvent("Destroy", [this] {
            journal->heard.push_back("Destroy");
            scene().Destroy(gameObject());
        });
    }
    void Say(const AnimationEventArg& arg) {
        journal->heard.push_back("Say");
        journal->lastArg = arg;
    }
};

// A rest position that no clip here keys, so a hand put back to rest cannot be confused with one
// left at a clip's value or reset to zero.
constexpr glm::vec3 HAND_REST{0.0f, -1.0f, 0.0f};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// A small rig: Figure / Arm / Hand, and Figure / Body with a colour.
class AnimatorTest : public ::testing::Test {
public:
    // The members are public because the case lambdas reach them through an AnimatorTest
    // reference, which protected access would refuse from a test's derived class.
    Scene scene;
    // These pointers refer to objects owned by the scene. They dangle once the figure is
    // destroyed, until the next Spawn replaces them.
    GameObject* figure = nullptr;
    Transform* hand = nullptr;
    Swatch* body = nullptr;
    Animator* animator = nullptr;
    Journal journal;

    // May be called again within a test once the old figure is destroyed. The journal is cleared
    // first, so counts start from zero for each figure.
    void Spawn(std::shared_ptr<const AnimatorController> controller) {
        journal = {};
        scene.Build([&] {
            figure = &scene.CreateGameObject("Figure");
            GameObject& arm = scene.CreateGameObject("Arm", &figure->transform());
            GameObject& handObject = scene.CreateGameObject("Hand", &arm.transform());
            // The hand is placed before the animator is added, so this is the pose the animator
            // finds and later restores.
            handObject.transform().SetLocalPosition(HAND_REST);
            hand = &handObject.transform();
            body = &scene.CreateGameObject("Body", &figure->transform()).AddComponent<Swatch>();
            figure->AddComponent<Listener>().journal = &journal;
            animator = &figure->AddComponent<Animator>();
            animator->controller = std::move(controller);
        });
    }
};

// Idle loops with an event at its start; Throw plays once with a release and returns to Idle.
std::shared_ptr<AnimatorController> FigureController() {
    auto idle = Clip("Idle", 1.0f, true);
    idle->AddEvent(0.0f, "Start");
    auto throwClip = Clip("Throw", 0.5f);
    throwClip->AddPositionTrack("Arm/Hand", {{0.0f, glm::vec3(0, 0, 0)}, {0.5f, glm::vec3(0, 0, 3)}});
    throwClip->AddEvent(0.25f, "Release");
    auto wave = Clip("Wave", 0.5f);
    wave->AddPositionTrack("Arm/Hand", {{0.0f, glm::vec3(0)}, {0.5f, glm::vec3(0, 2, 0)}});
    wave->AddRotationTrack("Arm/Hand", {{0.0f, glm::vec3(0)}, {0.5f, glm::vec3(0, 90, 0)}});
    wave->AddScaleTrack("Arm/Hand", {{0.0f, glm::vec3(1)}, {0.5f, glm::vec3(2)}});
    // A single key gives a constant pose, so any movement seen while entering Reach comes from the
    // blend alone.
    auto reach = Clip("Reach", 1.0f);
    reach->AddPositionTrack("Arm/Hand", {{0.0f, glm::vec3(0, 0, 2)}});
    // Has neither tracks nor events; it serves only to show which state is current.
    auto cheer = Clip("Cheer", 1.0f);

    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddState("Idle", idle);
    // Only Throw has a next state. Wave, Reach and Cheer stay current and hold after their clips
    // end.
    c->AddState("Throw", throwClip).next = "Idle";
    c->AddState("Wave", wave);
    c->AddState("Reach", reach);
    c->AddState("Cheer", cheer);
    c->AddTransition("Throw", "Throw");
    c->AddTransition("Wave", "Wave");
    c->AddTransition("Reach", "Reach", 0.2f);
    c->AddTransition("Cheer", "Cheer", 0.0f, {"Idle"});
    return c;
}

void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// The trigger is taken in the next step and that whole frame already counts towards the new clip,
// so 15 steps land exactly on 0.25 s of 0.5 s. Position, scale and rotation are then half way:
// height 1, scale 1.5 and 45 degrees.
TEST_F(AnimatorTest, TriggerPlaysItsClipOntoTheKeyedChild) {
    Spawn(FigureController());
    HeadlessRunner runner(scene);
    runner.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Idle has no tracks, so the hand must be left where it was placed.
    ExpectVec3Near(hand->localPosition(), HAND_REST);

    animator->SetTrigger("Wave");
    runner.Step(15);  // 0.25 s: half way through the clip
    EXPECT_EQ(animator->currentStateName(), "Wave");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    ExpectVec3Near(hand->localPosition(), {0, 1, 0});
    ExpectVec3Near(hand->localScale(), glm::vec3(1.5f));
    EXPECT_NEAR(hand->localEulerAngles().y, 45.0f, 1e-2f);

    runner.Step(30);  // past the end: the last keys hold
    EXPECT_EQ(animator->currentStateName(), "Wave");
    ExpectVec3Near(hand->localPosition(), {0, 2, 0});
    ExpectVec3Near(hand->localScale(), glm::vec3(2.0f));
    EXPECT_NEAR(hand->localEulerAngles().y, 90.0f, 1e-2f);
}

// At a time scale of 0.25 a frame advances the clip by 1/240 s, so 0.5 s takes 120 frames.
// Checking one frame earlier as well shows that the event is neither early nor late.
TEST_F(AnimatorTest, EventAtHalfASecondFiresOnceAfterHalfASecondOfGameTime) {
    auto clip = Clip("Hit", 1.0f);
    clip->AddEvent(0.5f, "Hit");
    auto c = std::make_shared<AnimatorController>("Hit");
    c->AddState("Hit", clip);
    Spawn(c);
    scene.time().timeScale = 0.25f;
    HeadlessRunner runner(scene);  // 1/60 s real per frame

    runner.Step(119);  // 1.983 s real, 0.496 s game
    EXPECT_EQ(journal.Count("Hit"), 0);
    runner.Step(1);  // 2 s real, 0.5 s game
    EXPECT_EQ(journal.Count("Hit"), 1);
    EXPECT_NEAR(scene.time().unscaledTime, 2.0, 1e-4);
    // Runs on beyond the clip's end at 1 s. The clip does not loop, so the event must not fire
    // again.
    runner.StepSeconds(4.0);
    EXPECT_EQ(journal.Count("Hit"), 1);
}

// Both ways of switching off must have the same effect, so the same steps run for the object and
// for the component.
TEST_F(AnimatorTest, SwitchingOffAndOnRestartsAtTheEntryStateAndDropsTriggers) {
    struct Case {
        const char* what;
        void (*off)(AnimatorTest&);
        void (*on)(AnimatorTest&);
    };
    const Case cases[] = {
        {"object", [](AnimatorTest& t) { t.figure->SetActive(false); },
         [](AnimatorTest& t) { t.figure->SetActive(true); }},
        {"component", [](AnimatorTest& t) { t.animator->SetEnabled(false); },
         [](AnimatorTest& t) { t.animator->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spawn(FigureController());
        HeadlessRunner runner(scene);
        runner.Step(1);
        EXPECT_EQ(journal.Count("Start"), 1);
        animator->SetTrigger("Wave");
        runner.Step(10);
        ASSERT_EQ(animator->currentStateName(), "Wave");

        // No step follows before the switch, so this trigger is still pending when the animator
        // goes off.
        animator->SetTrigger("Throw");  // dropped by the switch
        c.off(*this);
        c.on(*this);
        // Checked before any step: switching on is enough to return to the entry state at time
        // zero.
        EXPECT_EQ(animator->currentStateName(), "Idle");
        EXPECT_EQ(animator->normalizedTime(), 0.0f);
        runner.Step(1);
        // Had the Throw trigger survived, this step would have taken it.
        EXPECT_EQ(animator->currentStateName(), "Idle");
        EXPECT_EQ(journal.Count("Start"), 2);  // the entry clip started again
        ExpectVec3Near(hand->localPosition(), HAND_REST);
        ExpectVec3Near(hand->localScale(), glm::vec3(1.0f));
        // The object lives to the end of the frame, so a step is needed to remove it before the
        // next case spawns another figure.
        scene.Destroy(*figure);
        runner.Step(1);
    }
}

// 24 frames are 0.4 s of 0.5 s, so the hand is at 3 * 0.8 = 2.4. Seven more reach 31/60 s, which
// leaves 1/60 s after the end to be spent in Idle.
TEST_F(AnimatorTest, ClipWithExitToEntryReturnsAtItsEndAndRestoresWhatItKeyed) {
    Spawn(FigureController());
    HeadlessRunner runner(scene);
    runner.Step(1);
    animator->SetTrigger("Throw");
    runner.Step(24);  // 0.4 s
    EXPECT_EQ(animator->currentStateName(), "Throw");
    EXPECT_EQ(journal.Count("Release"), 1);
    EXPECT_NEAR(hand->localPosition().z, 2.4f, 1e-3f);

    runner.Step(7);  // 0.5167 s: the throw ended 1/60 s ago
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_NEAR(animator->stateTimeSeconds(), 1.0f / 60.0f, 1e-4f);  // the rest of the frame went on in Idle
    // Once at spawn and once on the return: time left over from the throw still passes the event
    // at Idle's time zero.
    EXPECT_EQ(journal.Count("Start"), 2);
    EXPECT_EQ(journal.Count("Release"), 1);
    // Idle does not key the hand: it goes back to where it stood before any clip moved it.
    ExpectVec3Near(hand->localPosition(), HAND_REST);
}

// Both cases stop after the fourth pass has played its events and before the fifth starts at 1 s.
// With 0.3 s frames the first frame alone crosses Start, Mid and the next Start, so events must be
// collected across the loop boundary in order.
TEST_F(AnimatorTest, LoopEventsFireOncePerLoopAlsoWhenAFrameCrossesSeveralLoops) {
    struct Case {
        float frameSeconds;
        int frames;
    };
    for (const Case c : {Case{1.0f / 60.0f, 57}, Case{0.3f, 3}}) {  // 0.95 s and 0.9 s
        SCOPED_TRACE(c.frameSeconds);
        auto loop = Clip("Loop", 0.25f, true);
        // Added out of time order; Start must still be heard before Mid.
        loop->AddEvent(0.1f, "Mid").AddEvent(0.0f, "Start");
        auto controller = std::make_shared<AnimatorController>("Loop");
        controller->AddState("Loop", loop);
        Spawn(controller);
        HeadlessRunner runner(scene, 1, c.frameSeconds);
        runner.Step(c.frames);
        // Passes started at 0, 0.25, 0.5 and 0.75.
        EXPECT_EQ(journal.heard,
                  (std::vector<std::string>{"Start", "Mid", "Start", "Mid", "Start", "Mid", "Start", "Mid"}));
        // The normalized time keeps counting whole loops instead of wrapping: 0.95 / 0.25 = 3.8
        // and 0.9 / 0.25 = 3.6.
        EXPECT_GT(animator->normalizedTime(), 3.0f);
        scene.Destroy(*figure);
        runner.Step(1);
    }
}

TEST_F(AnimatorTest, ColorTrackTintsTheFirstTintableOfItsObject) {
    auto flash = Clip("Flash", 1.0f);
    flash->AddColorTrack("Body", {{0.0f, glm::vec4(1)}, {1.0f, glm::vec4(1, 0, 0, 1)}});
    auto c = std::make_shared<AnimatorController>("Flash");
    c->AddState("Flash", flash);
    Spawn(c);
    HeadlessRunner runner(scene);
    // Half way from white to red, which lowers only green and blue.
    runner.Step(30);
    EXPECT_NEAR(body->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(body->color.b, 0.5f, 1e-4f);
    // 70 frames pass the clip's end, where the last key holds exactly, so no tolerance is needed.
    runner.Step(40);
    EXPECT_EQ(body->color, glm::vec4(1, 0, 0, 1));
}

// Six frames are 0.1 s of the 0.2 s blend, so the hand is half way from (0, -1, 0) to (0, 0, 2),
// at (0, -0.5, 1). After twelve the old pose has no weight left.
TEST_F(AnimatorTest, TransitionBlendCrossFadesFromThePoseAtTheTrigger) {
    Spawn(FigureController());
    HeadlessRunner runner(scene);
    runner.Step(2);
    animator->SetTrigger("Reach");  // 0.2 s blend to the hand at (0, 0, 2)
    runner.Step(6);
    ExpectVec3Near(hand->localPosition(), glm::mix(HAND_REST, glm::vec3(0, 0, 2), 0.5f));
    runner.Step(6);
    ExpectVec3Near(hand->localPosition(), {0, 0, 2});
}

// Cheer is set during Throw, which its transition does not list, so it must stay pending instead
// of being lost. Throw ends after 30 frames and the test runs 33, which leaves room for Idle to
// take it.
TEST_F(AnimatorTest, TriggerLimitedToSomeStatesWaitsUntilTheAnimatorGetsThere) {
    Spawn(FigureController());
    HeadlessRunner runner(scene);
    runner.Step(1);
    animator->SetTrigger("Throw");
    runner.Step(1);
    animator->SetTrigger("Cheer");  // only taken from Idle
    runner.Step(12);
    EXPECT_EQ(animator->currentStateName(), "Throw");
    EXPECT_TRUE(animator->IsTriggerSet("Cheer"));
    runner.Step(20);  // the throw returns to Idle, which takes the trigger on the next step
    EXPECT_EQ(animator->currentStateName(), "Cheer");
    // Taking a transition consumes its trigger.
    EXPECT_FALSE(animator->IsTriggerSet("Cheer"));

    animator->SetTrigger("Cheer");
    animator->ResetTrigger("Cheer");
    EXPECT_FALSE(animator->IsTriggerSet("Cheer"));
}

// An event at time zero must fire in the very first step, with its string, float and whole number
// intact.
TEST_F(AnimatorTest, EventHandsItsArgumentToTheOperation) {
    auto clip = Clip("Talk", 1.0f);
    clip->AddEvent(0.0f, "Say", AnimationEventArg{"hello", 1.5f, 7});
    auto c = std::make_shared<AnimatorController>("Talk");
    c->AddState("Talk", clip);
    Spawn(c);
    HeadlessRunner runner(scene);
    runner.Step(1);
    EXPECT_EQ(journal.heard, std::vector<std::string>{"Say"});
    EXPECT_EQ(journal.lastArg.stringValue, "hello");
    EXPECT_EQ(journal.lastArg.floatValue, 1.5f);
    EXPECT_EQ(journal.lastArg.intValue, 7);
}

TEST_F(AnimatorTest, HandlerThatSwitchesOffOrDestroysTheObjectIsSafe) {
    // Both events fall in the same step; after the object is switched off the second one does not run.
    struct Case {
        const char* first;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"SwitchOff", {"SwitchOff"}},
        {"Destroy", {"Destroy", "Second"}},  // the object lives to the end of the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        auto clip = Clip("Go", 1.0f);
        clip->AddEvent(0.1f, c.first).AddEvent(0.1f, "Second");
        auto controller = std::make_shared<AnimatorController>("Go");
        controller->AddState("Go", clip);
        Spawn(controller);
        // Becomes false once the object is gone, whereas the raw figure pointer would dangle.
        Ref<GameObject> handle(figure);
        HeadlessRunner runner(scene);
        runner.Step(10);
        // Comparing the whole list also shows that Second is absent after SwitchOff.
        EXPECT_EQ(journal.heard, c.heard);
        runner.Step(2);
        // Only the switched-off figure is still there; the destroyed one went at the end of its
        // frame.
        if (handle) {
            scene.Destroy(*figure);
            runner.Step(1);
        }
    }
}

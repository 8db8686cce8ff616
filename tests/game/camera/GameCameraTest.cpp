// The gameplay camera on a scene with the data hub, a level of teammates and a disc: its poses, mode
// chains, blends on the physics-step clock, FOV changes on the frame clock and the look-at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/camera/CameraRig.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Zone.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"
#include "support/VectorChecks.hpp"

using namespace huck;

namespace {

// The physics step length in seconds that the step-counting expectations assume: a 0.4 s blend
// takes 0.4 / 0.02 = 20 steps.
constexpr float STEP = 0.02f;

using huck_test::ExpectVec;
constexpr float VEC_TOLERANCE = 1e-3f;  // how near a computed position must come

// Angle in degrees between two orientations.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same orientation, so the sign of the dot product is
    // dropped. Rounding can push the dot of two equal orientations just above 1, where acos gives
    // NaN, hence the clamp.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Only the follow position is set; every other field keeps its CameraProfile default.
std::shared_ptr<CameraProfile> Profile(const glm::vec3& followPos) {
    auto profile = std::make_shared<CameraProfile>();
    profile->cameraFrisbeeFollowPos = followPos;
    return profile;
}

// Sets just the values that the tests need to tell apart. The other numbers expected below, such
// as the follow offset (0, 11, -10.5) and its 35 degree pitch, are not set here and rest on
// defaults, so changing a default changes the expectations.
CameraContent TestContent() {
    CameraContent content;
    content.cameraAimPos = {0.0f, 14.0f, -9.0f};
    content.cameraAimRot = {50.0f, 0.0f, 0.0f};
    content.rigidbodyDrag = 2.0f;
    content.OrdinarCamProfile = Profile({0.0f, 8.0f, -13.0f});
    content.FinalCamProfileLeft = Profile({3.0f, 5.0f, -9.0f});
    content.FinalCamProfileRight = Profile({-3.0f, 5.0f, -9.0f});
    content.FinalCamProfileMiddle = Profile({0.0f, 5.0f, -9.0f});
    // The order matters: the fever test selects by index, and a higher index stands further back
    // and higher.
    content.FeverCamProfile = {Profile({0.0f, 7.0f, -11.0f}), Profile({0.0f, 9.0f, -14.0f}),
                               Profile({0.0f, 12.0f, -18.0f})};
    return content;
}

class GameCameraTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        NewScene();
    }
    // Also called inside case loops to start from untouched state. Pointers into the previous
    // scene die with the hub; `disc` is not renewed here, so BuildLevel has to run before a test
    // uses it.
    void NewScene() {
        teammates.clear();
        hub.reset();
        hub.emplace(*services);
        data = hub->data;
        hub->scene.Build([&] {
            engine::GameObject& lineObject = hub->scene.CreateGameObject("Line");
            line = &lineObject.AddComponent<LineManager>();
            // The marker stands in for the middle of the aim curve. Tests move it directly to bend
            // the curve, with no finger input involved.
            middleMarker = &hub->scene.CreateGameObject("MiddlePoint", &lineObject.transform()).transform();
            line->middlePoint = middleMarker;
            data->lineManager = line;
        });
        // Created after the data hub and line manager are in place; the rig test checks that the
        // camera ends up pointing at this hub's data.
        camera = &CameraRig::CreateGameCamera(hub->scene, TestContent());
    }
    void TearDown() override {
        // The hub was built on the services of the base fixture, so it goes before the base tears
        // down.
        hub.reset();
        TempDataFolder::TearDown();
    }

    // A level whose zone i holds a teammate at positions[i], and a disc.
    void BuildLevel(const std::vector<glm::vec3>& positions) {
        Level* level = nullptr;
        hub->scene.Build([&] {
            engine::GameObject& levelObject = hub->scene.CreateGameObject("Level");
            level = &levelObject.AddComponent<Level>();
            level->gameData = data;
            for (const glm::vec3& position : positions) {
                engine::GameObject& zoneObject =
                    hub->scene.CreateGameObject("Zone", &levelObject.transform());
                Zone& zone = zoneObject.AddComponent<Zone>();
                engine::GameObject& figure = hub->scene.CreateGameObject("Stickman", &zoneObject.transform());
                figure.transform().SetPosition(position);
                zone.stickman = &figure.AddComponent<Stickman>();
                // Zones and `teammates` grow in the same loop, so index i means the same figure in
                // both, and CurrentZoneIndex can be used with TeammatePosition.
                level->zones.emplace_back(zone);
                teammates.push_back(&figure);
            }
            disc = &hub->scene.CreateGameObject("Frisbee");
            data->CurrentFrisbee = &disc->AddComponent<Frisbee>();
        });
        // Handed over only after Build returns, when the zones, the figures and the disc all
        // exist.
        data->SetCurrentLevel(level);
    }
    // Ten zones 9 apart along z, alternating sides.
    void BuildOrdinaryLevel() {
        std::vector<glm::vec3> positions;
        // Even zones stand at x = -3 and odd ones at x = 3, so zone 3 is at (3, 0, 27). Both are a
        // third of the 9 unit reach, which gives a sideways correction of 2.5 / 3 toward the
        // centre.
        for (int i = 0; i < 10; ++i)
            positions.push_back({i % 2 == 0 ? -3.0f : 3.0f, 0.0f, 9.0f * static_cast<float>(i)});
        BuildLevel(positions);
    }

    engine::Scene& scene() { return hub->scene; }
    engine::Time& time() { return hub->scene.time(); }
    void Frames(int n) { hub->Step(n); }
    // Takes real time, not game time: at a time scale of 0.25, one second here advances the game
    // by a quarter of a second.
    void Seconds(double realSeconds) { hub->runner->StepSeconds(realSeconds); }
    // Runs frames until `n` more physics steps have run.
    void PhysicsSteps(int n) {
        // Counts steps rather than time because frames and steps do not line up: a 1/60 s frame is
        // shorter than a 0.02 s step, so some frames run none. At normal speed no frame runs two,
        // so the wait ends exactly on the target.
        const long target = time().physicsStepCount + n;
        // The limit keeps a stalled physics clock from hanging the test. A failed ASSERT leaves
        // only this helper; the calling test carries on.
        ASSERT_TRUE(hub->runner->StepUntil([&] { return time().physicsStepCount >= target; }, 100 * n + 10));
    }

    glm::vec3 Position() const { return camera->transform().position(); }
    glm::quat Rotation() const { return camera->transform().rotation(); }
    float Fov() { return camera->Camera()->fieldOfView; }
    // Reads the live position, so it follows a figure that has moved. It must not be called for a
    // figure that has been destroyed.
    glm::vec3 TeammatePosition(int zone) const {
        return teammates[static_cast<std::size_t>(zone)]->transform().position();
    }

    std::optional<huck_test::GameHub> hub;
    GameData* data = nullptr;
    GameCamera* camera = nullptr;
    LineManager* line = nullptr;
    engine::Transform* middleMarker = nullptr;  // the aim curve's middle point
    std::vector<engine::GameObject*> teammates;
    engine::GameObject* disc = nullptr;
};

TEST_F(GameCameraTest, TheRigCarriesLensBodyAndPointerWithTheContentApplied) {
    auto* body = camera->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);
    // This is the rigidbodyDrag of TestContent, which shows that the content reached the body and
    // not only the camera's own fields.
    EXPECT_FLOAT_EQ(2.0f, body->drag);
    EXPECT_EQ(body, camera->_rigidbody.Get());
    EXPECT_EQ(camera->Camera(), camera->GetComponent<engine::Camera>());
    EXPECT_FLOAT_EQ(60.0f, Fov());
    ASSERT_TRUE(camera->lookAtObject);
    EXPECT_EQ(&camera->transform(), camera->lookAtObject->transform().parent());
    EXPECT_EQ(glm::vec3(0, 14, -9), camera->cameraAimPos);
    EXPECT_EQ(camera->OrdinarCamProfile, camera->CamProfile);
    EXPECT_EQ(data, camera->gameData.Get());
}

TEST_F(GameCameraTest, BuiltLevelPutsTheCameraAtTheStartPoseUntilPlayStarts) {
    BuildOrdinaryLevel();
    data->CurrentZoneIndex = 3;
    // Switched on beforehand so that the later check proves the reset turns the look-at off,
    // rather than finding it off from the start.
    camera->LookAtOn();
    // What the round flow does once the level is built.
    camera->ResetCameraToStartPosition(data->CurrentStickman()->transform());
    // While isPlaying is false this call must leave the start pose alone. The same call further
    // down, with isPlaying true, moves the camera to the teammate follow.
    camera->FollowCurrentPlayer();
    const glm::vec3 start = TeammatePosition(3) + glm::vec3(0.0f, 14.0f, -9.0f);
    ExpectVec(start, Position(), VEC_TOLERANCE);
    EXPECT_LT(DegreesBetween(engine::Transform::FromEuler({50.0f, 0.0f, 0.0f}), Rotation()), 0.01f);
    EXPECT_FALSE(camera->lookAt);

    // A full second, longer than the 0.4 s blend, would reveal a blend started by mistake or a
    // body drifting away.
    Seconds(1.0);
    ExpectVec(start, Position(), VEC_TOLERANCE);
    EXPECT_EQ(glm::vec3(0.0f), camera->_rigidbody->velocity());

    data->isPlaying = true;
    camera->FollowCurrentPlayer();
    Seconds(1.0);
    // Teammate 3 stands at x = 3: a third of the full correction toward the centre line.
    ExpectVec(TeammatePosition(3) + glm::vec3(3.0f * -2.5f / 9.0f, 11.0f, -10.5f), Position(), VEC_TOLERANCE);
    EXPECT_LT(DegreesBetween(engine::Transform::FromEuler({35.0f, 0.0f, 0.0f}), Rotation()), 0.01f);
}

TEST_F(GameCameraTest, TeammateFollowCorrectsSidewaysTowardTheCentreLine) {
    struct Case {
        float x, correction;
    };
    // The correction is -x * 2.5 / 9, held within 2.5 either way: 4.5 gives -1.25, while -12 would
    // give 3.33 and is cut to 2.5.
    const Case cases[] = {{0.0f, 0.0f}, {4.5f, -1.25f}, {-12.0f, 2.5f}, {9.0f, -2.5f}, {-20.0f, 2.5f}};
    std::vector<glm::vec3> positions;
    for (int i = 0; i < 10; ++i) positions.push_back({0.0f, 0.0f, 9.0f * static_cast<float>(i)});
    for (std::size_t i = 0; i < std::size(cases); ++i) positions[i].x = cases[i].x;
    BuildLevel(positions);
    data->isPlaying = true;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].x);
        data->CurrentZoneIndex = static_cast<int>(i);
        camera->FollowCurrentPlayer();
        // Outlasts the 0.4 s blend, so the position is read once the camera has settled. Each case
        // blends from where the previous one ended.
        Seconds(0.6);
        EXPECT_NEAR(cases[i].x + cases[i].correction, Position().x, 1e-3f);
    }
}

TEST_F(GameCameraTest, AimFramingSitsAtHalfTheMeanXOfThrowerReceiverAndCurve) {
    BuildLevel({{3.0f, 0.0f, 20.0f}, {9.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 40.0f}});
    // Only the marker's x counts: its height 2 and depth 25 do not show up in the expected point,
    // which keeps the thrower's 0 and 20.
    middleMarker->SetPosition({6.0f, 2.0f, 25.0f});
    // (3 + 9 + 6) / 6 = 3, at the thrower's height and depth.
    ExpectVec({3.0f, 0.0f, 20.0f}, camera->MiddlePointByXBetweenStickmans(), VEC_TOLERANCE);

    camera->ResetCamera(teammates[0]->transform());
    camera->AimPosition();
    Seconds(0.75);  // the 0.7 s blend, then the aim framing
    ExpectVec(glm::vec3(3.0f, 0.0f, 20.0f) + camera->cameraAimPos, Position(), VEC_TOLERANCE);
    EXPECT_LT(DegreesBetween(engine::Transform::FromEuler(camera->cameraAimRot), Rotation()), 0.01f);
    EXPECT_TRUE(camera->IsRunning(camera->camFollowCoroutine));

    // Bending the curve moves the framing: 18 % of the gap per physics step.
    middleMarker->SetPosition({12.0f, 2.0f, 25.0f});  // aim point x = 4
    // The camera has settled near x = 3, so one step should bring it to about 3 + 0.18 * (4 - 3) =
    // 3.18.
    const float before = Position().x;
    PhysicsSteps(1);
    EXPECT_NEAR(before + 0.18f * (4.0f - before), Position().x, 1e-4f);
    // One second is 50 steps, each leaving 82 % of the gap. About 0.00005 of the original unit
    // remains, well inside the tolerance.
    Seconds(1.0);
    EXPECT_NEAR(4.0f, Position().x, 1e-3f);
}

TEST_F(GameCameraTest, FinishProfileFollowsTheCurveAndTheReceiver) {
    struct Case {
        float xc, xn, xm;
        int expected;  // 0 left, 1 right, 2 middle
    };
    // In the first case both the receiver (-3) and the curve (-1) lie at smaller x than the
    // thrower (2), so it is left. In the fifth the receiver is left but the curve bends right to
    // 5, and the disagreement gives middle.
    const Case cases[] = {{2.0f, -3.0f, -1.0f, 0}, {-2.0f, 3.0f, 1.0f, 1}, {0.0f, 0.0f, 3.0f, 2},
                          {0.0f, 0.0f, -3.0f, 2},  {2.0f, -3.0f, 5.0f, 2}, {1.0f, 1.0f, 1.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xc << " " << c.xn << " " << c.xm);
        // A new camera starts on the ordinary profile, so a match has to come from this case's
        // choice and not from the one before.
        NewScene();
        BuildLevel({{c.xc, 0.0f, 0.0f}, {c.xn, 0.0f, 12.0f}});
        middleMarker->SetPosition({c.xm, 2.0f, 6.0f});
        camera->ChooseFinalCameraProfile();
        EXPECT_FALSE(data->isFeverThrow);
        const std::shared_ptr<CameraProfile> expected[] = {
            camera->FinalCamProfileLeft, camera->FinalCamProfileRight, camera->FinalCamProfileMiddle};
        EXPECT_EQ(expected[c.expected], camera->CamProfile);
    }
}

TEST_F(GameCameraTest, FeverProfileFollowsTheReachLeftFromTheZone) {
    BuildOrdinaryLevel();
    // A full fever progression makes the same call pick from the fever profiles; the finish test
    // above leaves it untouched and gets no fever throw.
    data->FeverProgression = 1.0f;
    const int zones[] = {6, 7, 8, 2};
    // The index is the number of zones still ahead, less one, and at most 2. Of ten zones, zone 8
    // has one ahead and gives 0, zone 7 gives 1, zone 6 gives 2, and zone 2 with seven ahead still
    // gives 2.
    const std::size_t expected[] = {2, 1, 0, 2};
    for (std::size_t i = 0; i < std::size(zones); ++i) {
        SCOPED_TRACE(zones[i]);
        data->CurrentZoneIndex = zones[i];
        // Cleared each round so that every case has to set the flag itself.
        data->isFeverThrow = false;
        camera->ChooseFinalCameraProfile();
        EXPECT_TRUE(data->isFeverThrow);
        EXPECT_EQ(camera->FeverCamProfile[expected[i]], camera->CamProfile);
    }
}

TEST_F(GameCameraTest, PreThrowMovesAndWidensByTheThrowLength) {
    struct Case {
        float receiverZ;
        float fov;
        glm::vec3 offset;
        float coeff;
    };
    // Reference distance 9: a receiver 4.5 away gives k = 0.5, one 18 away k = 2 (the pose of k = 1).
    const Case cases[] = {{4.5f, 80.0f, {0.0f, 8.5f, -7.25f}, 0.5f},
                          {18.0f, 100.0f, {0.0f, 6.0f, -4.0f}, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiverZ);
        NewScene();
        // Thrower and receiver share x = 1, so the throw length is purely the z gap. The expected
        // offsets have x = 0: unlike the teammate follow, the pre-throw pose gets no sideways
        // correction.
        BuildLevel({{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, c.receiverZ}, {0.0f, 0.0f, 40.0f}});
        camera->ResetCamera(teammates[0]->transform());
        camera->PreThrowFov();
        // The coefficient itself is not clamped: 18 / 9 stays 2, although the pose and FOV stop at
        // their values for 1.
        EXPECT_FLOAT_EQ(c.coeff, camera->SpeedModifierCoeff());
        Seconds(0.5);
        EXPECT_FLOAT_EQ(c.fov, Fov());
        ExpectVec(TeammatePosition(0) + c.offset, Position(), VEC_TOLERANCE);
        EXPECT_NEAR(35.0f, camera->transform().eulerAngles().x, 1e-3f);
        // The pre-throw move hands over to the teammate follow with the pre-throw offset.
        teammates[0]->transform().SetPosition({1.0f, 0.0f, 2.0f});
        // The thrower has just moved 2 units down the field. A camera that merely stopped at the
        // end of its move would now be 2 units off.
        Seconds(0.5);
        ExpectVec(TeammatePosition(0) + c.offset, Position(), VEC_TOLERANCE);
    }
}

TEST_F(GameCameraTest, ResetFovToDefaultStopsChangesAndStartsNoneAtTheFollowFov) {
    BuildOrdinaryLevel();
    camera->StartThrowFov();
    Frames(5);
    EXPECT_GT(Fov(), 60.0f);
    // Puts the lens on the default while the widening is still running. The reset then has nothing
    // to change, yet must still stop the running change.
    camera->Camera()->fieldOfView = 60.0f;
    camera->ResetFovToDefault();
    EXPECT_FALSE(camera->IsRunning(camera->camSwitchFovCoroutine));
    EXPECT_FALSE(camera->IsRunning(camera->localCamSwitchFovCoroutine));
    Seconds(1.0);
    EXPECT_FLOAT_EQ(60.0f, Fov());  // the widening was stopped and nothing else started

    camera->Camera()->fieldOfView = 72.0f;
    camera->ResetFovToDefault();
    EXPECT_TRUE(camera->IsRunning(camera->camSwitchFovCoroutine));
    // The return takes 0.3 s, so it is still under way at 0.2 s and finished at 0.35 s.
    Seconds(0.2);
    EXPECT_GT(Fov(), 60.0f);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(60.0f, Fov());
}

TEST_F(GameCameraTest, ThrowWideningStartsFromTheFovThePreThrowReached) {
    BuildLevel({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 18.0f}});
    camera->PreThrowFov();  // k = 1: toward 100 over 0.3 s
    Frames(6);
    // Six frames are 0.1 s of the 0.3 s change, so the lens is caught partway. Starting the
    // widening from 60 instead of this value would show as a visible jump.
    const float reached = Fov();
    EXPECT_GT(reached, 60.0f);
    EXPECT_LT(reached, 100.0f);

    camera->StartThrowFov();
    // The first step runs at once: one frame's share of the 0.7 s toward 80, from where it was.
    EXPECT_NEAR(reached + (80.0f - reached) * time().deltaTime / 0.7f, Fov(), 1e-3f);
    // It widens every frame for 0.7 s; on landing on 80 the narrowing takes its first step at once.
    float previous = Fov();
    int frames = 0;
    // The cap ends the loop if the FOV never turns back; the frame count check then fails instead
    // of the test hanging.
    while (frames < 100) {
        Frames(1);
        ++frames;
        // Leaves before `previous` is overwritten, so it still holds the peak, which has to be
        // exactly 80.
        if (Fov() < previous) break;
        previous = Fov();
    }
    // 0.7 s of 1/60 s frames counting the step run at once, give or take the float sum's last bit.
    EXPECT_TRUE(frames == 41 || frames == 42) << frames;
    EXPECT_FLOAT_EQ(80.0f, previous);
    // The narrowing covers 20 degrees in 0.3 s, so one 1/60 s frame takes off about 1.11 and
    // leaves 78.89.
    EXPECT_NEAR(80.0f - 20.0f * time().deltaTime / 0.3f, Fov(), 1e-3f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(60.0f, Fov());
    EXPECT_FALSE(camera->IsRunning(camera->localCamSwitchFovCoroutine));
}

TEST_F(GameCameraTest, LevelPassedTwiceRestartsTheBlendFromThePoseTheFirstCallReached) {
    BuildOrdinaryLevel();
    data->CurrentZoneIndex = 9;
    // Starts at teammate 5, four zones short of the goal, so every blend step is a clearly
    // measurable distance.
    camera->ResetCamera(teammates[5]->transform());
    const glm::vec3 p0 = Position();
    // Teammate 9 stands at x = 3: a third of the correction toward -x.
    const glm::vec3 goal = TeammatePosition(9) + glm::vec3(-2.5f / 3.0f, 11.0f, -10.5f);
    // One step's part of the blend: 0.02 / 0.4 = 0.05, or 5 % of the way.
    const float share = STEP / 0.4f;

    camera->LevelPassedCam();
    // Kept because the second call puts its own blend in this field; the old handle is needed to
    // check that the first one was stopped.
    const engine::RoutineHandle first = camera->camSwitchAttachingCoroutine;
    const glm::vec3 p1 = Position();
    ExpectVec(glm::mix(p0, goal, share), p1, VEC_TOLERANCE);
    camera->LevelPassedCam();
    EXPECT_FALSE(camera->IsRunning(first));
    // The second blend measures its 5 % from p1, so the camera is now 0.05 + 0.95 * 0.05 = 9.75 %
    // of the way from p0. Restarting from p0 would give 5 % again.
    ExpectVec(glm::mix(p1, goal, share), Position(), VEC_TOLERANCE);

    // The second blend takes its full 0.4 s: 19 more steps after the one run at once.
    PhysicsSteps(18);
    // After 19 of 20 steps, 5 % of the way from p1 is still left; the next step must land on the
    // goal.
    EXPECT_GT(glm::distance(goal, Position()), 1e-3f);
    PhysicsSteps(1);
    ExpectVec(goal, Position(), VEC_TOLERANCE);
    EXPECT_LT(DegreesBetween(engine::Transform::FromEuler({40.0f, 0.0f, 0.0f}), Rotation()), 0.01f);
}

TEST_F(GameCameraTest, BlendOntoATeammateDestroyedMidwayEndsAtItsLastKnownPosition) {
    BuildOrdinaryLevel();
    data->isPlaying = true;
    data->CurrentZoneIndex = 2;
    camera->ResetCamera(teammates[0]->transform());
    camera->FollowCurrentPlayer();
    // Together with the three steps below this stays well short of the blend's 20, so the figure
    // disappears while the blend is running.
    PhysicsSteps(5);
    teammates[2]->transform().SetPosition({-3.0f, 0.0f, 25.0f});  // runs on before it goes
    PhysicsSteps(3);
    // Read before Destroy, as the figure's transform cannot be used afterwards. Its depth is now
    // 25, not the 18 it had when the blend began, so a goal fixed at the start would miss.
    const glm::vec3 lastKnown = TeammatePosition(2);
    scene().Destroy(*teammates[2]);
    Seconds(1.5);
    ExpectVec(lastKnown + glm::vec3(2.5f / 3.0f, 11.0f, -10.5f), Position(), VEC_TOLERANCE);
    // Losing the target must not break the chain: the blend still hands over to the follow, which
    // holds the last known place.
    EXPECT_TRUE(camera->IsRunning(camera->camFollowCoroutine));
}

TEST_F(GameCameraTest, DelayedLookAtFiresAfterAnEarlyCatchAndTurnsTowardTheDisc) {
    BuildOrdinaryLevel();
    data->isPlaying = true;
    // A large sideways offset makes the look-at direction clearly different from the plain follow
    // rotation, so the direction check below cannot pass by accident.
    camera->cameraFrisbeeLookAtOffsetGeneral = {6.0f, 0.0f, 4.0f};
    camera->ResetCamera(teammates[0]->transform());
    disc->transform().SetPosition(TeammatePosition(0) + glm::vec3(0.0f, 1.5f, 0.0f));
    camera->FollowFrisbeeOrdinar();
    Seconds(0.2);
    // Caught early: the next teammate holds the disc and the camera goes to him.
    data->CurrentZoneIndex = 1;
    disc->transform().SetPosition(TeammatePosition(1) + glm::vec3(0.0f, 1.5f, 0.0f));
    camera->FollowCurrentPlayer();
    EXPECT_FALSE(camera->lookAt);
    // Now 0.45 s after the throw, just short of the 0.5 s delay. The next 0.1 s crosses it, which
    // shows that the catch did not cancel the pending look-at.
    Seconds(0.25);
    EXPECT_FALSE(camera->lookAt);
    Seconds(0.1);
    EXPECT_TRUE(camera->lookAt);  // 0.5 s after the throw

    // Gives the turning coefficient time to climb from zero to its maximum and the camera time to
    // finish turning.
    Seconds(2.0);
    const glm::vec3 toTarget =
        glm::normalize(disc->transform().position() + camera->cameraFrisbeeLookAtOffsetGeneral - Position());
    EXPECT_GT(glm::dot(toTarget, camera->transform().forward()), 0.999f);
    EXPECT_FLOAT_EQ(camera->CamProfile->followFrisbeeLookAtCoeffMax,
                    camera->CamProfile->followFrisbeeLookAtCoeff);
    // Still following the teammate meanwhile.
    ExpectVec(TeammatePosition(1) + glm::vec3(-2.5f / 3.0f, 11.0f, -10.5f), Position(), VEC_TOLERANCE);

    camera->StopMovingCoroutines();
    EXPECT_FALSE(camera->lookAt);
    // The coefficient is running state kept in the profile object, not in the camera, so a stop
    // has to zero it there for the next look-at to ease in from nothing.
    EXPECT_EQ(0.0f, camera->CamProfile->followFrisbeeLookAtCoeff);
    const glm::quat held = Rotation();
    // Throws the disc far to one side: if the look-at were still working, the camera would visibly
    // turn within the next half second.
    disc->transform().SetPosition({-20.0f, 0.0f, 0.0f});
    Seconds(0.5);
    EXPECT_LT(DegreesBetween(held, Rotation()), 0.01f);
}

TEST_F(GameCameraTest, SlowMotionStretchesBlendsAndFovChangesInRealTime) {
    BuildOrdinaryLevel();
    data->isPlaying = true;
    camera->ResetCamera(teammates[0]->transform());
    camera->Camera()->fieldOfView = 80.0f;
    time().timeScale = 0.25f;
    // Scaled together with the time scale, so physics steps still come every 0.02 s of real time.
    // The 0.4 s blend then takes 80 steps of 0.005 s.
    time().fixedDeltaTime = STEP * 0.25f;
    data->CurrentZoneIndex = 1;
    const glm::vec3 goal = TeammatePosition(1) + glm::vec3(-2.5f / 3.0f, 11.0f, -10.5f);
    camera->FollowCurrentPlayer();  // 0.4 s blend, 0.3 s FOV change: 1.6 s and 1.2 s of real time

    // The FOV change ends at 0.3 / 0.25 = 1.2 s, between the checks at 1.1 s and 1.3 s. The blend
    // ends at 0.4 / 0.25 = 1.6 s, so it is unfinished at 1.3 s and done at 1.65 s.
    Seconds(1.1);
    EXPECT_GT(Fov(), 60.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(60.0f, Fov());
    EXPECT_GT(glm::distance(goal, Position()), 0.1f);
    Seconds(0.35);
    ExpectVec(goal, Position(), VEC_TOLERANCE);
}

TEST_F(GameCameraTest, DiscFollowSettlesBehindTheFlyingDiscAndEveryStopZeroesTheVelocity) {
    BuildOrdinaryLevel();
    data->isPlaying = true;
    camera->ResetCamera(teammates[0]->transform());
    disc->transform().SetPosition({0.0f, 1.5f, 0.0f});
    camera->speedModifierCoeff = 2.0f;  // left by the last pre-throw
    camera->FollowFrisbeeOrdinar();
    const engine::RoutineHandle discFollow = camera->camSwitchAttachingCoroutine;
    // The disc flies down the centre line at 30 units per second. The damping bounds the camera's
    // speed at acceleration / drag, so it settles near its goal behind the disc instead of passing it.
    const float speedBound = 65.0f * 2.0f / 2.0f;
    // Two seconds of flight, in which the disc covers 60 units at half a unit per frame.
    for (int frame = 0; frame < 120; ++frame) {
        disc->transform().SetPosition(disc->transform().position() + glm::vec3(0.0f, 0.0f, 30.0f / 60.0f));
        Frames(1);
        // The goal is 13 units behind the disc. Coming within 8 would mean the camera had overshot
        // it.
        EXPECT_LT(Position().z, disc->transform().position().z - 8.0f) << "frame " << frame;
        EXPECT_LT(glm::length(camera->_rigidbody->velocity()), speedBound) << "frame " << frame;
    }
    const glm::vec3 goal = disc->transform().position() + camera->CamProfile->cameraFrisbeeFollowPos;
    EXPECT_LT(glm::distance(goal, Position()), 2.0f);

    camera->FollowCurrentPlayer();
    // Checked without running a frame, so the stop must clear the velocity at once. The body is
    // not kinematic, and leftover speed would go on pushing the camera during the blend.
    EXPECT_EQ(glm::vec3(0.0f), camera->_rigidbody->velocity());
    EXPECT_FALSE(camera->IsRunning(discFollow));
}

}  // namespace

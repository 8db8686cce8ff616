#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/camera/CameraController.hpp"
#include "support/VectorChecks.hpp"

using engine::KeyCode;

namespace {

using huck_test::ExpectVec;
constexpr float VEC_TOLERANCE = 1e-4f;  // how near a computed position must come

// A player at the origin and a free camera 10 behind and 5 above it.
struct FreeCameraScene {
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};  // 1/60 s frames
    engine::GameObject* player = nullptr;
    huck::CameraController* controller = nullptr;

    explicit FreeCameraScene(float smoothing, float rotateSpeed = 90.0f) {
        scene.Build([&] {
            player = &scene.CreateGameObject("Figure");
            player->tag = "Player";
            controller = &scene.CreateGameObject("FreeCamera").AddComponent<huck::CameraController>();
            controller->rotateSpeed = rotateSpeed;
            controller->offsetDistance = 10.0f;
            controller->offsetHeight = 5.0f;
            controller->smoothing = smoothing;
        });
    }
    glm::vec3 cameraPosition() const { return controller->transform().position(); }
};

}  // namespace

TEST(CameraController, QWinsOverEAndTurnsTheOffsetAboutTheUpAxis) {
    FreeCameraScene qOnly(600.0f), both(600.0f), eOnly(600.0f);
    qOnly.scene.input().QueueKeyDown(KeyCode::Q);
    both.scene.input().QueueKeyDown(KeyCode::E);
    both.scene.input().QueueKeyDown(KeyCode::Q);
    eOnly.scene.input().QueueKeyDown(KeyCode::E);
    for (FreeCameraScene* s : {&qOnly, &both, &eOnly}) s->runner.Step(1);

    EXPECT_EQ(-1.0f, both.controller->rotate);
    ExpectVec(qOnly.cameraPosition(), both.cameraPosition(), VEC_TOLERANCE);
    // A quarter turn each way from behind the player: Q and E end on opposite sides.
    ExpectVec({10.0f, 5.0f, 0.0f}, qOnly.cameraPosition(), VEC_TOLERANCE);
    ExpectVec({-10.0f, 5.0f, 0.0f}, eOnly.cameraPosition(), VEC_TOLERANCE);
    // It keeps looking at the player.
    ExpectVec(glm::normalize(-qOnly.cameraPosition()), qOnly.controller->transform().forward(),
              VEC_TOLERANCE);

    both.scene.input().QueueKeyUp(KeyCode::Q);
    both.runner.Step(1);
    EXPECT_EQ(1.0f, both.controller->rotate);  // E alone now
}

TEST(CameraController, SnapsToTheTargetWhenSmoothingTimesFrameTimeReachesOne) {
    FreeCameraScene snap(60.0f);  // exactly 1 at 1/60 s frames
    snap.runner.Step(1);
    ExpectVec({0.0f, 5.0f, -10.0f}, snap.cameraPosition(), VEC_TOLERANCE);
    snap.player->transform().SetPosition({3.0f, 0.0f, 7.0f});
    snap.runner.Step(1);
    ExpectVec({3.0f, 5.0f, -3.0f}, snap.cameraPosition(), VEC_TOLERANCE);
}

TEST(CameraController, FTogglesAFreezeAndFollowingResumesByEasing) {
    FreeCameraScene s(6.0f);  // a tenth of the gap per 1/60 s frame
    s.runner.Step(2);
    ExpectVec({0.0f, 5.0f, -10.0f}, s.cameraPosition(), VEC_TOLERANCE);

    s.scene.input().QueueKeyDown(KeyCode::F);
    s.scene.input().QueueKeyUp(KeyCode::F);
    s.player->transform().SetPosition({0.0f, 0.0f, 20.0f});
    s.runner.Step(5);
    EXPECT_FALSE(s.controller->following);
    ExpectVec({0.0f, 5.0f, -10.0f}, s.cameraPosition(), VEC_TOLERANCE);  // frozen in place
    ExpectVec(glm::normalize(glm::vec3(0.0f, -5.0f, 30.0f)), s.controller->transform().forward(),
              VEC_TOLERANCE);

    s.scene.input().QueueKeyDown(KeyCode::F);
    s.scene.input().QueueKeyUp(KeyCode::F);
    s.runner.Step(1);
    EXPECT_TRUE(s.controller->following);
    // One tenth of the way from where it was frozen toward (0, 5, 10).
    ExpectVec({0.0f, 5.0f, -8.0f}, s.cameraPosition(), VEC_TOLERANCE);
    s.runner.Step(1);
    ExpectVec({0.0f, 5.0f, -6.2f}, s.cameraPosition(), VEC_TOLERANCE);
}

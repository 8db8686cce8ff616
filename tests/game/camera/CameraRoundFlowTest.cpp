// The camera as the round controller drives it: the start pose of a freshly built level, the moves
// of an ordinary throw, a finish throw and a passed level.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Scene.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/camera/GameCamera.hpp"
#include "support/RoundScene.hpp"
#include "support/TempDataFolder.hpp"
#include "support/VectorChecks.hpp"

using namespace huck;

namespace {

using huck_test::ExpectVec;
constexpr float VEC_TOLERANCE = 1e-3f;  // how near a computed position must come

class CameraRoundFlowTest : public huck_test::TempDataFolder {
protected:
    void TearDown() override {
        round.reset();
        TempDataFolder::TearDown();
    }
    // A round scene at `level` whose camera carries the shipped content.
    void Open(int level) {
        huck_test::RoundScene::SaveRecord(*services, [level](UserData& record) { record.level = level; });
        round.emplace(*services);
        camera = round->scene.FindObjectOfType<GameCamera>();
        std::vector<std::string> errors;
        const auto content = LoadCameraContent(std::string(HUCK_ASSETS_DIR) + "/camera", 3, errors);
        ASSERT_TRUE(content);
        content->ApplyTo(*camera);
    }
    glm::vec3 Position() const { return camera->transform().position(); }
    glm::vec3 Holder() const { return round->data->CurrentStickman()->transform().position(); }

    std::optional<huck_test::RoundScene> round;
    GameCamera* camera = nullptr;
};

TEST_F(CameraRoundFlowTest, AMatchLevelHoldsTheStartPoseUntilPlayStarts) {
    Open(11);  // a match level waits on the start screen
    round->Start();
    ASSERT_FALSE(round->data->isPlaying);
    const glm::vec3 start = Holder() + camera->cameraAimPos;
    ExpectVec(start, Position(), VEC_TOLERANCE);
    round->StepSeconds(2.0);
    ExpectVec(start, Position(), VEC_TOLERANCE);

    round->core->StartGame();
    round->StepSeconds(1.0);
    ExpectVec(Holder() + camera->cameraFollowPos + camera->CalculateStickmanXOffset(), Position(),
              VEC_TOLERANCE);
}

TEST_F(CameraRoundFlowTest, AnOrdinaryThrowAimsFollowsTheDiscAndBlendsOntoTheCatcher) {
    Open(1);
    round->Start();
    ASSERT_TRUE(round->data->isPlaying);
    round->StepSeconds(1.0);

    round->FingerDown();
    EXPECT_TRUE(camera->IsRunning(camera->camSwitchAttachingCoroutine));  // the aim blend
    round->StepSeconds(1.0);
    EXPECT_TRUE(camera->IsRunning(camera->camFollowCoroutine));  // the aim framing took over

    round->FingerUp();
    EXPECT_EQ(camera->OrdinarCamProfile, camera->CamProfile);
    EXPECT_FALSE(camera->IsRunning(camera->camFollowCoroutine));
    const engine::RoutineHandle discFollow = camera->camSwitchAttachingCoroutine;
    EXPECT_TRUE(camera->IsRunning(discFollow));
    EXPECT_TRUE(camera->IsInvoking(&GameCamera::LookAtOn));

    round->DiscArrives();  // caught: the next teammate holds the disc
    EXPECT_FALSE(camera->IsRunning(discFollow));
    round->StepSeconds(1.0);
    ExpectVec(Holder() + camera->cameraFollowPos + camera->CalculateStickmanXOffset(), Position(),
              VEC_TOLERANCE);
}

TEST_F(CameraRoundFlowTest,
       AFinishThrowPreThrowsThenFollowsWithAFinishPresetAndThePassedLevelFramesTheThrower) {
    Open(1);
    round->Start();
    while (!round->data->IsFinishThrow()) round->Throw();
    round->StepSeconds(1.0);

    round->FingerDown();
    round->Step();
    round->FingerUp();  // a finish throw: pre-throw now, the disc follow at the release
    EXPECT_TRUE(camera->IsRunning(camera->camFollowCoroutine));
    EXPECT_TRUE(camera->IsRunning(camera->camSwitchFovCoroutine));
    round->core->FrisbeeThrowed();
    EXPECT_TRUE(camera->CamProfile == camera->FinalCamProfileLeft ||
                camera->CamProfile == camera->FinalCamProfileRight ||
                camera->CamProfile == camera->FinalCamProfileMiddle);
    EXPECT_TRUE(camera->lookAt);

    round->DiscArrives();  // the level is passed
    ASSERT_FALSE(round->data->isPlaying);
    EXPECT_FALSE(camera->lookAt);
    round->StepSeconds(1.0);
    ExpectVec(Holder() + camera->cameraWinPos + camera->CalculateStickmanXOffset(), Position(),
              VEC_TOLERANCE);
    EXPECT_NEAR(camera->levelPassedRot.x, camera->transform().eulerAngles().x, 1e-3f);
}

}  // namespace

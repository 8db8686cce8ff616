// The shipped camera values against the shipped levels on the reference portrait screen: every
// pose the camera settles in keeps the figures it frames on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/camera/CameraFraming.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/playfield/LevelContent.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"

namespace {

constexpr glm::vec3 BODY{0.0f, 1.0f, 0.0f};  // a figure's middle above its feet

// Teammate positions of one level template, by zone.
std::vector<glm::vec3> Teammates(const huck::LevelContent& level) {
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; i < level.zonesToSpawn.size(); ++i)
        out.push_back(level.zonesSpawnPoints[i].position +
                      level.zones.at(level.zonesToSpawn[i]).stickman.position);
    return out;
}

class ShippedFraming : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        auto content = huck::LoadCameraContent(std::string(HUCK_ASSETS_DIR) + "/camera", 3, errors);
        auto library = huck::PlayfieldLibrary::Load(HUCK_ASSETS_DIR, 10, errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        ASSERT_TRUE(content && library);
        for (const auto& level : library->easyLevels) levels.push_back(level);
        for (const auto& level : library->levels) levels.push_back(level);
        scene.Build([&] {
            engine::GameObject& object = scene.CreateGameObject("Camera");
            lens = &object.AddComponent<engine::Camera>();
            settings = &object.AddComponent<huck::GameCamera>();
            content->ApplyTo(*settings);
        });
    }

    // Where a world point falls on the reference screen, as fractions from the bottom-left.
    glm::vec2 OnScreen(const glm::vec3& cameraPosition, const glm::vec3& euler, float fov,
                       const glm::vec3& point) {
        lens->transform().SetPosition(cameraPosition);
        lens->transform().SetEulerAngles(euler);
        lens->fieldOfView = fov;
        const glm::vec3 s = lens->WorldToScreenPoint(point);
        if (s.z <= 0.0f) return {-1.0f, -1.0f};
        return {s.x / 1080.0f, s.y / 1920.0f};
    }
    // Inside the screen with a margin, clear of the top band where the level bar sits.
    static bool WellInView(const glm::vec2& p) {
        return p.x > 0.05f && p.x < 0.95f && p.y > 0.08f && p.y < 0.88f;
    }

    engine::Scene scene;  // the reference screen, 1080 x 1920
    engine::Camera* lens = nullptr;
    huck::GameCamera* settings = nullptr;
    std::vector<std::shared_ptr<const huck::LevelContent>> levels;
};

}  // namespace

TEST_F(ShippedFraming, AimingShowsThrowerAndReceiverOfEveryThrow) {
    const huck::GameCamera& c = *settings;
    for (const auto& level : levels) {
        const std::vector<glm::vec3> mates = Teammates(*level);
        for (std::size_t i = 0; i + 1 < mates.size(); ++i) {
            SCOPED_TRACE(level->name + " zone " + std::to_string(i));
            // A straight aim: the curve's middle halfway between the two.
            const float middleX = 0.5f * (mates[i].x + mates[i + 1].x);
            const glm::vec3 at =
                huck::CameraFraming::AimPoint(mates[i], mates[i + 1].x, middleX) + c.cameraAimPos;
            const glm::vec2 thrower = OnScreen(at, c.cameraAimRot, c.cameraFollowFov, mates[i] + BODY);
            const glm::vec2 receiver = OnScreen(at, c.cameraAimRot, c.cameraFollowFov, mates[i + 1] + BODY);
            EXPECT_TRUE(WellInView(thrower)) << thrower.x << ", " << thrower.y;
            EXPECT_TRUE(WellInView(receiver)) << receiver.x << ", " << receiver.y;
            // The thrower low, the receiver ahead of him up the screen.
            EXPECT_LT(thrower.y, 0.4f);
            EXPECT_GT(receiver.y, thrower.y + 0.15f);
        }
    }
}

TEST_F(ShippedFraming, FollowingATeammateShowsHimAndTheNextOne) {
    const huck::GameCamera& c = *settings;
    for (const auto& level : levels) {
        const std::vector<glm::vec3> mates = Teammates(*level);
        for (std::size_t i = 0; i + 1 < mates.size(); ++i) {
            SCOPED_TRACE(level->name + " zone " + std::to_string(i));
            const glm::vec3 at =
                mates[i] + c.cameraFollowPos +
                huck::CameraFraming::SidewaysCorrection(mates[i].x, c.maxXOffset, c.maxXOffsetCharPos);
            EXPECT_TRUE(WellInView(OnScreen(at, c.cameraFollowRot, c.cameraFollowFov, mates[i] + BODY)));
            EXPECT_TRUE(WellInView(OnScreen(at, c.cameraFollowRot, c.cameraFollowFov, mates[i + 1] + BODY)));
        }
        // The start pose and the passed level frame their teammate.
        const glm::vec3& finisher = mates.back();
        const glm::vec3 win =
            finisher + c.cameraWinPos +
            huck::CameraFraming::SidewaysCorrection(finisher.x, c.maxXOffset, c.maxXOffsetCharPos);
        EXPECT_TRUE(WellInView(OnScreen(win, c.levelPassedRot, c.cameraFollowFov, finisher + BODY)));
        for (const glm::vec3& mate : mates)
            EXPECT_TRUE(
                WellInView(OnScreen(mate + c.cameraAimPos, c.cameraAimRot, c.cameraFollowFov, mate + BODY)));
    }
}

TEST_F(ShippedFraming, EveryDiscFollowSitsBehindAndAboveTheDiscLookingAtIt) {
    // Settled on its goal and turned to its look-at point, the camera has the disc ahead of it.
    const huck::GameCamera& c = *settings;
    std::vector<std::shared_ptr<huck::CameraProfile>> profiles{
        c.OrdinarCamProfile, c.FinalCamProfileLeft, c.FinalCamProfileRight, c.FinalCamProfileMiddle};
    profiles.insert(profiles.end(), c.FeverCamProfile.begin(), c.FeverCamProfile.end());
    const glm::vec3 disc{0.0f, 2.0f, 30.0f};
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 at = disc + profiles[i]->cameraFrisbeeFollowPos;
        lens->transform().SetPosition(at);
        lens->transform().LookAt(disc + c.cameraFrisbeeLookAtOffsetGeneral);
        const glm::vec3 euler = lens->transform().eulerAngles();
        const glm::vec2 p = OnScreen(at, euler, c.cameraFollowFov, disc);
        EXPECT_TRUE(WellInView(p)) << p.x << ", " << p.y;
        // Looking down the field, not at the sky or the feet.
        EXPECT_GT(euler.x, 15.0f);
        EXPECT_LT(euler.x, 60.0f);
    }
}

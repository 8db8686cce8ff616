#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Ground.hpp"
#include "engine/render/GroundCover.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"

using namespace engine;

namespace {

// A camera 2 high at the origin, pitched down by `pitchDegrees`, portrait, 60 degrees up and down.
glm::mat4 ViewProj(float pitchDegrees, float farPlane = 1000.0f) {
    const glm::vec3 eye(0.0f, 2.0f, 0.0f);
    const float pitch = glm::radians(pitchDegrees);
    const glm::vec3 forward(0.0f, -std::sin(pitch), std::cos(pitch));
    return glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, farPlane) * glm::lookAt(eye, eye + forward, {0, 1, 0});
}

}  // namespace

TEST(GroundCover, RowsCoveredFollowTheGroundsImageOnTheScreen) {
    const GroundCover wide{true, 0.0f, {-400.0f, -300.0f}, {400.0f, 600.0f}};
    struct Case {
        const char* what;
        GroundCover ground;
        glm::mat4 viewProj;
        bool covered;
        // When covered: the lowest row, and the highest (1: the top row; else a bound it stays under).
        float low, high;
    };
    const Case cases[] = {
        {"looking down: the whole screen", wide, ViewProj(80.0f), true, -1.0f, 1.0f},
        {"looking level: up to just below the horizon", wide, ViewProj(0.0f), true, -1.0f, -0.0f},
        {"a far plane short of the ground's end", wide, ViewProj(0.0f, 20.0f), true, -1.0f, -0.05f},
        {"the ground behind the camera", {true, 0.0f, {-50.0f, -300.0f}, {50.0f, -10.0f}}, ViewProj(30.0f), false, 0, 0},
        {"too narrow to reach the sides", {true, 0.0f, {-0.2f, 0.0f}, {0.2f, 600.0f}}, ViewProj(30.0f), false, 0, 0},
        {"none given", GroundCover{}, ViewProj(80.0f), false, 0, 0},
    };
    for (const Case& c : cases) {
        const CoveredRows rows = RowsCoveredByGround(c.ground, c.viewProj);
        EXPECT_EQ(!rows.Empty(), c.covered) << c.what;
        if (!c.covered || rows.Empty()) continue;
        EXPECT_NEAR(rows.low, c.low, 1e-3f) << c.what;
        if (c.high >= 1.0f)
            EXPECT_NEAR(rows.high, 1.0f, 1e-3f) << c.what;
        else
            EXPECT_LT(rows.high, c.high) << c.what;
    }
    // Level, the ground ends at 600 ahead: its far edge lies a hair below the horizon (the screen's
    // middle row), the nearer a far plane the lower.
    const CoveredRows level = RowsCoveredByGround(wide, ViewProj(0.0f));
    const CoveredRows shortSight = RowsCoveredByGround(wide, ViewProj(0.0f, 20.0f));
    EXPECT_GT(level.high, -0.01f);
    EXPECT_LT(shortSight.high, level.high - 0.05f);
}

// The sky left out where the ground covers the screen changes no pixel: a camera over a ground plane
// drawn with and without the ground declared, looking level (the sky above the horizon) and looking
// down (no sky at all, one draw fewer).
TEST(GroundCover, LeavingOutTheSkyUnderTheGroundChangesNoPixel) {
    constexpr int W = 90, H = 160;
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    Scene scene;
    scene.GetSystem<RenderSystem>().settings.skybox = SkyMaterial::Create({0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.6f, 1});
    GameObject& camera = scene.CreateGameObject("Camera");
    camera.AddComponent<Camera>().fieldOfView = 60.0f;
    camera.transform().SetPosition({0.0f, 2.0f, 0.0f});
    GameObject& plane = scene.CreateGameObject("Ground");
    plane.transform().SetPosition({0.0f, 0.0f, 50.0f});
    plane.transform().SetLocalScale({20.0f, 1.0f, 20.0f});  // the 10 x 10 plane made 200 x 200
    auto& mesh = plane.AddComponent<MeshRenderer>();
    mesh.primitive = PrimitiveType::Plane;
    mesh.color = {0.2f, 0.7f, 0.3f, 1.0f};
    auto& ground = plane.AddComponent<Ground>();
    ground.min = {-100.0f, -100.0f};
    ground.max = {100.0f, 100.0f};
    for (const float pitch : {0.0f, 70.0f}) {
        camera.transform().SetRotation(glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
        offscreen->Render(scene);
        const Picture with{W, H, offscreen->ReadPixels()};
        const int drawsWith = offscreen->renderer().LastFrameStats().drawCalls;
        ground.SetEnabled(false);
        offscreen->Render(scene);
        const Picture without{W, H, offscreen->ReadPixels()};
        const int drawsWithout = offscreen->renderer().LastFrameStats().drawCalls;
        ground.SetEnabled(true);
        EXPECT_EQ(with.rgba, without.rgba) << "pitch " << pitch;
        EXPECT_EQ(drawsWith, pitch > 0.0f ? drawsWithout - 1 : drawsWithout) << "pitch " << pitch;
        if (pitch == 0.0f) {
            EXPECT_TRUE(Near(with.At(W / 2, H - 1), {0.1f, 0.3f, 0.8f, 1}, 0.05f)) << "sky on the top row";
            EXPECT_TRUE(Near(with.At(W / 2, 0), {0.2f, 0.7f, 0.3f, 1}, 0.35f)) << "ground on the bottom row";
        }
    }
}

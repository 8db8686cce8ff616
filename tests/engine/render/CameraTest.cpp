#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"

using namespace engine;

namespace {

struct CameraCase {
    glm::vec3 world;
    glm::vec2 expectedPixels;
};

}  // namespace

// A camera at the origin looking along +z with a 90 degree vertical view on a 1000 x 500 screen:
// the top edge is 45 degrees up, the right edge at x = 2 * z.
TEST(Camera, WorldToScreenAndBack) {
    Scene scene;
    scene.SetScreenSize(1000, 500);
    Camera& cam = scene.CreateGameObject("Camera").AddComponent<Camera>();
    cam.fieldOfView = 90.0f;
    const CameraCase cases[] = {
        {{0, 0, 10}, {500, 250}},
        {{0, 10, 10}, {500, 500}},
        {{20, 0, 10}, {1000, 250}},
        {{-10, -5, 10}, {250, 125}},
    };
    for (const CameraCase& c : cases) {
        const glm::vec3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.expectedPixels.x, 0.01f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.expectedPixels.y, 0.01f);
        EXPECT_NEAR(s.z, 10.0f, 1e-4f);
        const glm::vec3 back = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, c.world), 0.0f, 1e-3f);
        const Ray ray = cam.ScreenPointToRay(c.expectedPixels);
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(c.world))), 0.0f, 1e-4f);
    }
}

TEST(Camera, TurnedCameraKeepsRightOnTheRight) {
    Scene scene;
    scene.SetScreenSize(100, 100);
    Camera& cam = scene.CreateGameObject("Camera").AddComponent<Camera>();
    cam.transform().SetPosition({5, 2, 0});
    cam.transform().LookAt(glm::vec3(5, 2, -10));  // looking back along -z: world -x is now on the right
    EXPECT_GT(cam.WorldToScreenPoint({3, 2, -10}).x, 50.0f);
    EXPECT_LT(cam.WorldToScreenPoint({7, 2, -10}).x, 50.0f);
    EXPECT_GT(cam.WorldToScreenPoint({5, 4, -10}).y, 50.0f);
}

TEST(Camera, MainIsTheActiveOneWithTheHighestDepth) {
    Scene scene;
    Camera& a = scene.CreateGameObject("A").AddComponent<Camera>();
    Camera& b = scene.CreateGameObject("B").AddComponent<Camera>();
    b.depth = 1.0f;
    EXPECT_EQ(Camera::Main(scene), &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

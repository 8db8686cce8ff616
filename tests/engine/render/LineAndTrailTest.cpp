/*
 * Checks ribbons drawn through a list of points, whether the caller sets the points or they are
 * gathered from an object's movement. The line tests read points back, or build a frame and
 * inspect its strip vertices with no renderer created. The trail test has to advance a headless
 * runner, because points come and go as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/TrailRenderer.hpp"

using namespace engine;

TEST(LineRenderer, PointsCountAndBadIndices) {
    Scene scene;
    LineRenderer& line = scene.CreateGameObject("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(2, {1, 2, 3});
    line.SetPosition(3, {9, 9, 9});  // outside: logged and ignored
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), glm::vec3(1, 2, 3));
    line.SetPositionCount(5);
    // Growing from 3 points to 5 repeats the last old point, so index 4 reads {1, 2, 3} and not
    // the origin.
    EXPECT_EQ(line.GetPosition(4), glm::vec3(1, 2, 3));
    line.SetPositionCount(0);
    EXPECT_EQ(line.positionCount(), 0);
    line.SetPositions(std::vector<glm::vec3>(29, glm::vec3(0)));
    EXPECT_EQ(line.positionCount(), 29);
}

// The ribbon faces the camera: seen from above, a line along x spreads along z.
TEST(LineRenderer, RibbonFacesTheCameraWithItsWidthAndTextureOffset) {
    Scene scene;
    GameObject& cam = scene.CreateGameObject("Camera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 10, 0});
    // The small z offset keeps the view from running exactly along the y axis, where a y up vector
    // gives no sideways direction.
    cam.transform().LookAt(glm::vec3(0, 0, 0.001f));
    LineRenderer& line = scene.CreateGameObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    auto material = Material::Create();
    material->mainTextureOffset = {0.4f, 0.0f};
    line.sharedMaterial = material;
    RenderFrame frame;
    scene.GetSystem<RenderSystem>().BuildFrame(frame, {100, 100});
    ASSERT_EQ(frame.strips.size(), 1u);
    const auto& v = frame.strips[0].vertices;
    // Two vertices per point, one on each edge: 0 and 1 are the start, 4 and 5 the end.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.2f, 1e-4f);
    EXPECT_NEAR(glm::distance(v[4].position, v[5].position), 0.6f, 1e-4f);
    EXPECT_NEAR(std::abs(v[1].position.z - v[0].position.z), 0.2f, 1e-4f);
    EXPECT_NEAR(v[0].position.y, 0.0f, 1e-5f);
    EXPECT_EQ(frame.strips[0].uvScaleOffset, glm::vec4(1, 1, 0.4f, 0));
}

TEST(TrailRenderer, KeepsTheLastSecondsOfPathAndClears) {
    Scene scene;
    HeadlessRunner runner(scene);
    TrailRenderer& trail = scene.CreateGameObject("Trail").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.01f;
    for (int i = 0; i < 60; ++i) {
        // Each move of 0.1 exceeds minVertexDistance, so no step is skipped: 0.5 s holds 30
        // intervals, hence about 31 points.
        trail.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        runner.Step(1);
    }
    // Half a second of points at 60 frames per second.
    EXPECT_NEAR(trail.positionCount(), 31, 1);
    trail.emitting = false;
    // 40 steps last 0.67 s, longer than the 0.5 s a point lives.
    runner.Step(40);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.emitting = true;
    runner.Step(3);
    EXPECT_EQ(trail.positionCount(), 1);  // standing still: one point
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

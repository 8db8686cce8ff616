// The lean paths of the renderer against the plain ones: culling, instanced drawing, static merging
// and the render lists.
#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"

using namespace engine;

namespace {

constexpr int W = 160;
constexpr int H = 240;

MeshRenderer& AddMesh(Scene& scene, PrimitiveType type, const glm::vec3& at, const glm::vec3& scale,
                      const glm::vec4& color, Transform* parent = nullptr) {
    GameObject& go = scene.CreateGameObject("Mesh", parent);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(scale);
    go.transform().SetEulerAngles({20.0f, 35.0f, 0.0f});
    auto& r = go.AddComponent<MeshRenderer>();
    r.primitive = type;
    r.color = color;
    return r;
}

// A camera at the origin looking along +z, a sun, and whatever the test adds.
struct View {
    Scene scene;
    Camera* camera = nullptr;

    View() {
        scene.SetScreenSize(W, H);
        camera = &scene.CreateGameObject("Camera").AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        scene.CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    }

    std::size_t MeshesInFrame() {
        RenderFrame frame;
        scene.GetSystem<RenderSystem>().BuildFrame(frame, {W, H});
        return frame.meshes.size();
    }
};

Picture Draw(OffscreenRenderer& offscreen, Scene& scene) {
    offscreen.Render(scene);
    return {offscreen.width(), offscreen.height(), offscreen.ReadPixels()};
}

int DifferingPixels(const Picture& a, const Picture& b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

TEST(Culling, LeavesOutWhatTheViewCannotSeeAndKeepsWhatItPartlySees) {
    View view;
    // The view's half-width at depth 10 is 10 * tan(25 deg) * aspect = 3.1 units.
    struct Case {
        const char* what;
        glm::vec3 at;
        bool drawn;
    };
    const Case cases[] = {
        {"in the middle", {0.0f, 0.0f, 10.0f}, true},
        {"behind the camera", {0.0f, 0.0f, -10.0f}, false},
        {"far off to the right", {20.0f, 0.0f, 10.0f}, false},
        {"its centre just outside the left edge, its side inside", {-3.5f, 0.0f, 10.0f}, true},
        {"beyond the far plane", {0.0f, 0.0f, 2000.0f}, false},
        {"straddling the near plane", {0.0f, 0.0f, 0.2f}, true},
    };
    for (const Case& c : cases) {
        MeshRenderer& r = AddMesh(view.scene, PrimitiveType::Box, c.at, glm::vec3(1.0f), {1, 0, 0, 1});
        EXPECT_EQ(view.MeshesInFrame(), c.drawn ? 1u : 0u) << c.what;
        view.scene.Destroy(r.gameObject());
        view.scene.RunFrame(1.0f / 60.0f);
    }
}

TEST(Culling, APartlyVisibleObjectShowsAtTheEdgeOfThePicture) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 0, &error);
    ASSERT_TRUE(offscreen) << error;
    View view;
    view.camera->clearFlags = Camera::ClearFlags::SolidColor;
    view.camera->backgroundColor = {0, 0, 0, 1};
    // A long box whose centre is out to the left; its right end reaches into the picture.
    GameObject& go = view.scene.CreateGameObject("Bar");
    go.transform().SetPosition({-4.0f, 0.0f, 10.0f});
    go.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
    go.AddComponent<MeshRenderer>().color = {1, 0, 0, 1};
    const Picture pic = Draw(*offscreen, view.scene);
    EXPECT_GT(pic.Count(0, H / 2 - 10, 12, H / 2 + 10, {0.7f, 0.0f, 0.0f}, 0.35f), 40);
    EXPECT_EQ(offscreen->renderer().LastFrameStats().triangles, 12);
}

TEST(Instancing, DrawsTheSamePixelsAsOneDrawPerMesh) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    View view;
    // A grid of repeated meshes in a few colours, one mirrored, one in a textured material, and two
    // see-through ones that overlap others.
    const PrimitiveType types[] = {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Box};
    const glm::vec4 colors[] = {{1, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 1, 1}};
    for (int i = 0; i < 24; ++i) {
        const glm::vec3 at(static_cast<float>(i % 4) * 1.1f - 1.65f, static_cast<float>(i / 4) * 1.0f - 2.5f,
                           9.0f + static_cast<float>(i % 3));
        AddMesh(view.scene, types[i % 3], at, glm::vec3(0.7f), colors[(i / 3) % 2]);
    }
    AddMesh(view.scene, PrimitiveType::Cone, {0.0f, 0.0f, 7.0f}, {-0.8f, 0.8f, 0.8f}, {1, 1, 0, 1});
    auto dashes = Material::Create();
    dashes->SetMainTexture(Texture::Dashes());
    AddMesh(view.scene, PrimitiveType::Box, {0.8f, 1.0f, 7.0f}, glm::vec3(0.9f), {1, 1, 1, 1}).sharedMaterial = dashes;
    AddMesh(view.scene, PrimitiveType::Sphere, {-0.6f, -0.5f, 6.0f}, glm::vec3(1.2f), {0, 1, 0, 0.5f});
    AddMesh(view.scene, PrimitiveType::Sphere, {-0.2f, -0.4f, 5.5f}, glm::vec3(1.0f), {0, 1, 0, 0.5f});

    offscreen->renderer().SetInstancing(false);
    const Picture single = Draw(*offscreen, view.scene);
    const RenderStats singleStats = offscreen->renderer().LastFrameStats();
    offscreen->renderer().SetInstancing(true);
    const Picture instanced = Draw(*offscreen, view.scene);
    const RenderStats instancedStats = offscreen->renderer().LastFrameStats();

    EXPECT_EQ(DifferingPixels(single, instanced, 0), 0);
    EXPECT_EQ(instancedStats.triangles, singleStats.triangles);
    // 28 meshes one by one against a handful of runs (the two see-through spheres share one).
    EXPECT_GE(singleStats.drawCalls - instancedStats.drawCalls, 18);
}

TEST(StaticBatch, MergesStaticRenderersOnceAndLooksTheSame) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    View view;
    auto stone = Material::Create({0.6f, 0.6f, 0.65f, 1});
    GameObject& root = view.scene.CreateGameObject("Stand");
    root.transform().SetPosition({0.0f, -1.5f, 0.0f});
    for (int i = 0; i < 12; ++i) {
        MeshRenderer& r = AddMesh(view.scene, i % 2 ? PrimitiveType::Box : PrimitiveType::Quad,
                                  {static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.5f, 9.0f},
                                  {0.6f, 0.4f, -0.6f}, glm::vec4(1.0f), &root.transform());
        r.sharedMaterial = stone;
        r.isStatic = true;
    }
    // One that moves stays out of the batch.
    MeshRenderer& loose = AddMesh(view.scene, PrimitiveType::Sphere, {0.0f, 1.8f, 8.0f}, glm::vec3(0.8f),
                                  {1, 0.5f, 0, 1}, &root.transform());
    const Picture apart = Draw(*offscreen, view.scene);
    const int apartCalls = offscreen->renderer().LastFrameStats().drawCalls;
    const long long triangles = offscreen->renderer().LastFrameStats().triangles;

    StaticBatch& batch = root.AddComponent<StaticBatch>();
    const Picture merged = Draw(*offscreen, view.scene);
    EXPECT_TRUE(batch.built());
    EXPECT_EQ(batch.mergedRendererCount(), 12);
    EXPECT_EQ(batch.mergedMeshCount(), 1);
    EXPECT_EQ(loose.batch(), nullptr);
    EXPECT_EQ(offscreen->renderer().LastFrameStats().triangles, triangles);
    EXPECT_EQ(offscreen->renderer().LastFrameStats().drawCalls, apartCalls - 1);  // boxes and quads: one
    // Placed on the CPU instead of the GPU: the same picture but for rounding on a few edge pixels.
    EXPECT_LT(DifferingPixels(apart, merged, 8), W * H / 200);

    // The material still repaints the merged mesh.
    stone->color = {0.0f, 0.0f, 1.0f, 1.0f};
    const Picture blue = Draw(*offscreen, view.scene);
    EXPECT_GT(blue.Count(0, 0, W, H, {0.0f, 0.0f, 0.8f}, 0.3f), 200);

    // Switched off, it hands the renderers back; they draw themselves again.
    batch.SetEnabled(false);
    EXPECT_EQ(view.scene.FindObjectOfType<MeshRenderer>()->batch(), nullptr);
    Draw(*offscreen, view.scene);
    EXPECT_EQ(offscreen->renderer().LastFrameStats().triangles, triangles);
}

TEST(RenderSystem, ListsFollowEnableDisableAndDestroy) {
    View view;
    RenderSystem& rs = view.scene.GetSystem<RenderSystem>();
    MeshRenderer& a = AddMesh(view.scene, PrimitiveType::Box, {0, 0, 10}, glm::vec3(1.0f), {1, 0, 0, 1});
    MeshRenderer& b = AddMesh(view.scene, PrimitiveType::Box, {1, 0, 10}, glm::vec3(1.0f), {1, 0, 0, 1});
    EXPECT_EQ(rs.rendererCount(), 2u);
    a.SetEnabled(false);
    EXPECT_EQ(view.MeshesInFrame(), 1u);
    b.gameObject().SetActive(false);
    EXPECT_EQ(view.MeshesInFrame(), 0u);
    EXPECT_EQ(rs.rendererCount(), 0u);
    a.SetEnabled(true);
    b.gameObject().SetActive(true);
    EXPECT_EQ(view.MeshesInFrame(), 2u);
    view.scene.Destroy(a.gameObject());
    view.scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(rs.rendererCount(), 1u);
    EXPECT_EQ(view.MeshesInFrame(), 1u);
    // Built inside a batch of creation, a renderer joins once the batch is whole.
    view.scene.Build([&] { AddMesh(view.scene, PrimitiveType::Box, {-1, 0, 10}, glm::vec3(1.0f), {1, 0, 0, 1}); });
    EXPECT_EQ(rs.rendererCount(), 2u);
}

// Copies of one template share one merge: later batches draw the first one's meshes (nothing merged
// or uploaded again) and none of their own renderers draws itself.
TEST(StaticBatch, CopiesOfOneTemplateShareTheFirstCopysMerge) {
    View view;
    auto stone = Material::Create({0.6f, 0.6f, 0.65f, 1});
    auto wood = Material::Create({0.5f, 0.3f, 0.1f, 1});
    const auto merge = StaticBatch::MakeSharedMerge();
    const Template stand("Stand", [&](GameObject& root) {
        for (int i = 0; i < 8; ++i) {
            MeshRenderer& r = AddMesh(view.scene, PrimitiveType::Box, {static_cast<float>(i % 4) - 1.5f, 0.0f, 9.0f},
                                      glm::vec3(0.5f), glm::vec4(1.0f), &root.transform());
            r.sharedMaterial = i < 5 ? stone : wood;
            r.isStatic = true;
        }
        root.AddComponent<StaticBatch>().shared = merge;
    });
    view.scene.Instantiate(stand, {0, -1, 0}, glm::quat(1, 0, 0, 0));
    RenderFrame once;
    view.scene.GetSystem<RenderSystem>().BuildFrame(once, {W, H});
    ASSERT_EQ(once.meshes.size(), 2u);  // one merged mesh per material
    view.scene.Instantiate(stand, {0, -1, 0}, glm::quat(1, 0, 0, 0));
    view.scene.Instantiate(stand, {0, -1, 0}, glm::quat(1, 0, 0, 0));
    RenderFrame twice;
    view.scene.GetSystem<RenderSystem>().BuildFrame(twice, {W, H});
    ASSERT_EQ(twice.meshes.size(), 6u);
    for (const MeshDraw& d : twice.meshes)
        EXPECT_TRUE(d.mesh == once.meshes[0].mesh || d.mesh == once.meshes[1].mesh);
    for (StaticBatch* batch : view.scene.FindObjectsOfType<StaticBatch>()) EXPECT_EQ(batch->mergedRendererCount(), 8);
}

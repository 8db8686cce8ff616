#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <fstream>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {

constexpr int W = 270;
constexpr int H = 480;
const glm::vec4 SKY_TOP{0.1f, 0.3f, 0.8f, 1.0f};
const glm::vec4 SKY_BOTTOM{0.9f, 0.8f, 0.6f, 1.0f};
const glm::vec4 UI_GREEN{0.1f, 0.9f, 0.2f, 1.0f};

// A camera at the origin looking along +z at a red box, a green box off to the right, a UI square in
// the bottom-left corner and a label across the top.
class OffscreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        services->Attach(scene);
        std::string error;
        offscreen = OffscreenRenderer::Create(W, H, 4, &error);
        ASSERT_TRUE(offscreen) << error;
        scene.GetSystem<RenderSystem>().settings.skybox = SkyMaterial::Create(SKY_TOP, SKY_BOTTOM);
        scene.CreateGameObject("Camera").AddComponent<Camera>().fieldOfView = 40.0f;
        GameObject& red = scene.CreateGameObject("Red");
        red.transform().SetPosition({0.0f, 0.0f, 6.0f});
        red.AddComponent<MeshRenderer>().color = {1.0f, 0.0f, 0.0f, 1.0f};
        GameObject& green = scene.CreateGameObject("Green");
        green.transform().SetPosition({1.2f, 0.0f, 6.0f});
        green.transform().SetLocalScale(glm::vec3(0.4f));
        green.AddComponent<MeshRenderer>().color = {0.0f, 1.0f, 0.0f, 1.0f};

        Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
        Image& corner = UiFactory::CreateImage(scene, "Corner", canvas.transform(), UI_GREEN);
        corner.rectTransform()->AnchorAt({0.0f, 0.0f});
        corner.rectTransform()->sizeDelta = {200.0f, 200.0f};
        label = &UiFactory::CreateText(scene, "Label", canvas.transform(), "HUCK 42", 140.0f, {1, 1, 1, 1});
        label->rectTransform()->SetAnchors({0.0f, 0.8f}, {1.0f, 0.95f});
        label->rectTransform()->sizeDelta = {0.0f, 0.0f};
    }

    Picture Render() {
        offscreen->Render(scene);
        return {W, H, offscreen->ReadPixels()};
    }

    std::unique_ptr<OffscreenRenderer> offscreen;
    huck_test::ScratchServices services;  // the UI font
    Scene scene;
    Text* label = nullptr;
};

}  // namespace

TEST_F(OffscreenScene, SkyBoxesUiAndTextLandWhereExpected) {
    const Picture pic = Render();
    // The gradient: top colour on the top row, bottom colour on the bottom row (middle column).
    EXPECT_TRUE(Near(pic.At(W / 2, H - 1), SKY_TOP, 0.03f)) << glm::to_string(pic.At(W / 2, H - 1));
    EXPECT_TRUE(Near(pic.At(W / 2, 0), SKY_BOTTOM, 0.03f)) << glm::to_string(pic.At(W / 2, 0));
    // The red box fills the centre, lit but still clearly red.
    const glm::vec4 centre = pic.At(W / 2, H / 2);
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.15f);
    EXPECT_LT(centre.b, 0.15f);
    // +x is to the right on screen: the green box is right of centre and not left of it.
    EXPECT_GT(pic.Count(W / 2 + 20, H / 2 - 20, W, H / 2 + 20, {0, 0.9f, 0}, 0.35f), 50);
    EXPECT_EQ(pic.Count(0, H / 2 - 20, W / 2 - 20, H / 2 + 20, {0, 0.9f, 0}, 0.35f), 0);
    EXPECT_EQ(centre.a, 1.0f);  // every pass keeps the target opaque
    EXPECT_EQ(pic.At(W / 2, static_cast<int>(H * 0.87f)).a, 1.0f);
    // The UI square (200 canvas units at a quarter of the reference width = 50 pixels) in the corner.
    EXPECT_TRUE(Near(pic.At(5, 5), UI_GREEN, 0.02f));
    EXPECT_TRUE(Near(pic.At(45, 45), UI_GREEN, 0.02f));
    EXPECT_FALSE(Near(pic.At(60, 60), UI_GREEN, 0.1f));
    // The label: a good share of near-white pixels in its band, and none of its ink outside it.
    const int labelTop = static_cast<int>(H * 0.95f), labelBottom = static_cast<int>(H * 0.8f);
    EXPECT_GT(pic.Count(0, labelBottom, W, labelTop, {1, 1, 1}, 0.1f), 300);
    EXPECT_EQ(pic.Count(0, H / 2 + 40, W, labelBottom - 4, {1, 1, 1}, 0.1f), 0);
}

TEST_F(OffscreenScene, HiddenObjectsAndDisabledRenderersDrawNothing) {
    scene.FindObjectOfType<MeshRenderer>()->SetEnabled(false);
    label->gameObject().SetActive(false);
    const Picture pic = Render();
    EXPECT_LT(pic.At(W / 2, H / 2).r, 0.6f);  // sky shows through where the red box was
    EXPECT_GT(pic.At(W / 2, H / 2).b, 0.5f);
    EXPECT_EQ(pic.Count(0, static_cast<int>(H * 0.8f), W, static_cast<int>(H * 0.95f), {1, 1, 1}, 0.1f), 0);
}

TEST_F(OffscreenScene, SharedMaterialRepaintsEveryRenderer) {
    auto material = Material::Create({1, 1, 1, 1});
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        r->color = glm::vec4(1.0f);
        r->sharedMaterial = material;
    }
    material->color = {0.0f, 0.0f, 1.0f, 1.0f};
    const Picture pic = Render();
    EXPECT_GT(pic.At(W / 2, H / 2).b, 0.5f);
    EXPECT_LT(pic.At(W / 2, H / 2).r, 0.1f);
    EXPECT_EQ(pic.Count(W / 2 + 20, H / 2 - 20, W, H / 2 + 20, {0, 0.9f, 0}, 0.35f), 0);
}

// The lit pass takes a build of its shader per mix of light and fog: each frame must take the one
// its meshes and its fog ask for, frame after frame in any order.
TEST_F(OffscreenScene, UnlitAndFoggedMeshesTakeTheirOwnShaderBuild) {
    const glm::vec3 FOG{0.2f, 0.9f, 0.9f};
    auto material = Material::Create({1.0f, 0.0f, 0.0f, 1.0f});
    scene.FindObjectOfType<MeshRenderer>()->sharedMaterial = material;
    FogData& fog = scene.GetSystem<RenderSystem>().settings.fog;
    fog.color = FOG;
    fog.start = 1.0f;  // the box (6 units away) stands past the end: all fog
    fog.end = 3.0f;
    struct Case {
        bool unlit;
        bool fogged;
        const char* expect;  // "flat" red, "lit" red (shaded, not flat) or "fog"
    };
    for (const Case c : {Case{false, false, "lit"}, Case{true, false, "flat"}, Case{true, true, "fog"},
                         Case{false, true, "fog"}, Case{true, false, "flat"}, Case{false, false, "lit"}}) {
        material->unlit = c.unlit;
        fog.enabled = c.fogged;
        const glm::vec4 centre = Render().At(W / 2, H / 2);
        const std::string expect = c.expect;
        SCOPED_TRACE(expect + " " + glm::to_string(centre));
        if (expect == "lit") {
            EXPECT_GT(centre.r, 0.5f);
            EXPECT_LT(centre.g, 0.15f);
            EXPECT_FALSE(Near(centre, {1, 0, 0, 1}, 0.02f));
        } else {
            EXPECT_TRUE(Near(centre, expect == "flat" ? glm::vec4(1, 0, 0, 1) : glm::vec4(FOG, 1.0f), 0.01f));
        }
    }
}

// Faces of one normal take their light once per corner; a mesh with any rounded corner takes it per
// pixel. The same box both ways (one corner of its hidden far face nudged) looks the same.
TEST_F(OffscreenScene, FlatFacesLightAsTheyWouldPerPixel) {
    const Picture flat = Render();
    auto box = std::make_shared<Mesh>(Mesh::Create(PrimitiveType::Box));
    auto far = std::find_if(box->vertices.begin(), box->vertices.end(),
                            [](const MeshVertex& v) { return v.normal == glm::vec3(0, 0, 1); });
    ASSERT_NE(far, box->vertices.end());
    far->normal = glm::normalize(glm::vec3(0.05f, 0.0f, 1.0f));
    box->MarkChanged();
    scene.FindObjectOfType<MeshRenderer>()->customMesh = box;
    const Picture rounded = Render();
    int differ = 0;
    for (std::size_t i = 0; i < flat.rgba.size(); ++i) differ += std::abs(flat.rgba[i] - rounded.rgba[i]) > 1 ? 1 : 0;
    EXPECT_EQ(differ, 0);
    EXPECT_GT(flat.At(W / 2, H / 2).r, 0.5f);  // the box is there at all
}

TEST_F(OffscreenScene, CountsTheDrawCallsAndTrianglesOfTheLastFrame) {
    Render();
    const RenderStats first = offscreen->renderer().LastFrameStats();
    EXPECT_GT(first.drawCalls, 0);
    // The two boxes (12 triangles each) and the sky at least; the UI adds its quads.
    EXPECT_GE(first.triangles, 25);
    // Each frame counts afresh.
    Render();
    EXPECT_EQ(offscreen->renderer().LastFrameStats().drawCalls, first.drawCalls);
    EXPECT_EQ(offscreen->renderer().LastFrameStats().triangles, first.triangles);
    scene.FindObjectOfType<MeshRenderer>()->SetEnabled(false);
    Render();
    EXPECT_EQ(offscreen->renderer().LastFrameStats().triangles, first.triangles - 12);
}

TEST_F(OffscreenScene, ScreenshotWritesAPngAndKeepsTheScreenSize) {
    scene.SetScreenSize(1080, 1920);
    const std::string path = ::testing::TempDir() + "huck_screenshot_test.png";
    ASSERT_TRUE(WriteScreenshot(scene, path, 90, 160));
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(scene.screenWidth(), 1080);
    EXPECT_EQ(scene.screenHeight(), 1920);
    std::remove(path.c_str());
    EXPECT_FALSE(WriteScreenshot(scene, "/nonexistent-dir/x.png", 90, 160));
}

TEST(RenderSystem, DoesNothingWithoutADevice) {
    Scene scene;
    RenderSystem& rs = scene.GetSystem<RenderSystem>();
    scene.CreateGameObject("Camera").AddComponent<Camera>();
    scene.CreateGameObject("Box").AddComponent<MeshRenderer>();
    for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(rs.framesDrawn(), 0);
    EXPECT_TRUE(rs.lastFrame().meshes.empty());
    EXPECT_FALSE(rs.RenderNow());
}

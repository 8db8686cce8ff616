// Drawing a scene of its own into a texture target with the frame's renderer, and showing it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"

using namespace engine;

namespace {

constexpr int W = 96;
constexpr int H = 128;
const glm::vec4 BACKDROP{0.1f, 0.2f, 0.9f, 1.0f};

// A stage: a camera looking along +z at a red box (a green one off to the right), lit by its own
// light, on a sky or on nothing at all.
void BuildStage(Scene& stage, bool cutOut) {
    stage.Build([&] {
        stage.CreateGameObject("Sun").AddComponent<Light>().intensity = 1.1f;
        Camera& camera = stage.CreateGameObject("Camera").AddComponent<Camera>();
        camera.fieldOfView = 40.0f;
        if (cutOut) {
            camera.clearFlags = Camera::ClearFlags::SolidColor;
            camera.backgroundColor = glm::vec4(0.0f);
        }
        GameObject& red = stage.CreateGameObject("Red");
        red.transform().SetPosition({0.0f, 0.0f, 4.0f});
        red.transform().SetEulerAngles({20.0f, 30.0f, 0.0f});
        red.AddComponent<MeshRenderer>().color = {1.0f, 0.0f, 0.0f, 1.0f};
        GameObject& green = stage.CreateGameObject("Green");
        green.transform().SetPosition({1.0f, 0.6f, 5.0f});
        green.transform().SetLocalScale(glm::vec3(0.4f));
        green.AddComponent<MeshRenderer>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    });
    stage.GetSystem<RenderSystem>().settings.skybox =
        SkyMaterial::Create({0.2f, 0.4f, 0.9f, 1.0f}, {0.9f, 0.85f, 0.7f, 1.0f});
}

// Draws the stage into its target at every drawn frame of the scene it is registered with.
class StagePass final : public TexturePass {
public:
    StagePass(Scene& stage, std::shared_ptr<Texture> target) : stage_(stage), target_(std::move(target)) {}
    void DrawTextures(RenderSystem& render, bool) override {
        ++calls;
        drew = render.DrawSceneInto(stage_, target_);
    }
    int calls = 0;
    bool drew = false;

private:
    Scene& stage_;
    std::shared_ptr<Texture> target_;
};

float MaxDifference(const Picture& a, const Picture& b) {
    float worst = 0.0f;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const glm::vec4 d = glm::abs(a.At(x, y) - b.At(x, y));
            worst = std::max({worst, d.r, d.g, d.b, d.a});
        }
    return worst;
}

}  // namespace

// A multisampled target is drawn in the lower-left corner of buffers whose sides are rounded up to
// powers of two, and resolved from there: sides that are powers of two, one that is not, neither.
TEST(RenderTarget, AStageDrawnIntoATargetMatchesTheOffscreenRenderersOwnFrame) {
    for (const glm::ivec2 size : {glm::ivec2(W, H), glm::ivec2(100, 60), glm::ivec2(128, 64)}) {
        const int w = size.x, h = size.y;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::string error;
        auto offscreen = OffscreenRenderer::Create(w, h, 4, &error);
        ASSERT_TRUE(offscreen) << error;
        Scene stage;
        BuildStage(stage, false);
        offscreen->Render(stage);
        const Picture own{w, h, offscreen->ReadPixels()};

        // Another scene's renderer draws the stage, with its own camera and light, into a target.
        Scene host;
        host.GetSystem<RenderSystem>().SetDevice(&offscreen->renderer());
        const auto target = Texture::Target(w, h, 4);
        EXPECT_FALSE(host.GetSystem<RenderSystem>().Holds(*target));
        ASSERT_TRUE(host.GetSystem<RenderSystem>().DrawSceneInto(stage, target));
        EXPECT_TRUE(host.GetSystem<RenderSystem>().Holds(*target));
        const Picture drawn{w, h, offscreen->renderer().ReadTarget(*target)};
        ASSERT_EQ(drawn.rgba.size(), own.rgba.size());
        EXPECT_LE(MaxDifference(own, drawn), 1.0f / 255.0f) << "the same shaders, the same samples, the same resolve";
        EXPECT_GT(drawn.At(w / 2, h / 2).r, 0.5f);
        EXPECT_LT(drawn.At(w / 2, h / 2).g, 0.15f);
        // Drawing the target leaves the renderer's own frame and its figures alone.
        EXPECT_EQ(offscreen->renderer().LastTargetStats().drawCalls > 0, true);
        EXPECT_EQ(MaxDifference(own, Picture{w, h, offscreen->ReadPixels()}), 0.0f);
        host.GetSystem<RenderSystem>().SetDevice(nullptr);
    }
}

TEST(RenderTarget, TheUiShowsADrawnTargetOverWhatIsBehindItAndNothingBeforeItIsDrawn) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    Scene stage;
    BuildStage(stage, true);
    Scene host;
    const auto target = Texture::Target(W, H, 4);
    host.Build([&] {
        Canvas& canvas = UiFactory::CreateCanvas(host, "Canvas");
        for (const bool picture : {false, true}) {
            Image& image = UiFactory::CreateImage(host, picture ? "Picture" : "Backdrop", canvas.transform(),
                                                  picture ? glm::vec4(1.0f) : BACKDROP);
            image.rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            image.rectTransform()->sizeDelta = {0.0f, 0.0f};
            if (picture) {
                image.shape = SpriteShape::Picture;
                image.picture = target;
            }
        }
    });
    StagePass pass(stage, target);
    RenderSystem& render = host.GetSystem<RenderSystem>();
    render.AddTexturePass(pass);

    // No device (a headless run): frames go by and the pass is never asked to draw.
    HeadlessRunner runner(host, 1);
    runner.Step(3);
    EXPECT_EQ(pass.calls, 0);

    // Not drawn yet by this renderer: the picture shows nothing.
    render.RemoveTexturePass(pass);
    offscreen->Render(host);
    const Picture before{W, H, offscreen->ReadPixels()};
    EXPECT_TRUE(Near(before.At(W / 2, H / 2), BACKDROP, 0.02f)) << glm::to_string(before.At(W / 2, H / 2));

    render.AddTexturePass(pass);
    offscreen->Render(host);
    EXPECT_EQ(pass.calls, 1);
    ASSERT_TRUE(pass.drew);
    const Picture shown{W, H, offscreen->ReadPixels()};
    const Picture drawn{W, H, offscreen->renderer().ReadTarget(*target)};
    // The frame shows the target as drawn in that same frame: each pixel is the target's
    // premultiplied colour over the backdrop, the box's antialiased rim included (no darker seam).
    int rim = 0;
    float worst = 0.0f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const glm::vec4 t = drawn.At(x, y);
            const glm::vec3 expected = glm::vec3(t) + glm::vec3(BACKDROP) * (1.0f - t.a);
            const glm::vec3 d = glm::abs(glm::vec3(shown.At(x, y)) - expected);
            worst = std::max({worst, d.r, d.g, d.b});
            if (t.a > 0.2f && t.a < 0.8f) ++rim;
        }
    EXPECT_GT(rim, 10) << "the box's edges are antialiased into the cut-out";
    EXPECT_LE(worst, 0.03f);
    EXPECT_TRUE(Near(shown.At(1, 1), BACKDROP, 0.02f)) << "the cut-out ground shows what is behind";
    EXPECT_GT(shown.At(W / 2, H / 2).r, 0.5f);
    render.RemoveTexturePass(pass);
}

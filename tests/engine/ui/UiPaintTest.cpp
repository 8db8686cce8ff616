#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteLayers.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

// Filled images cover the asked share of their shape, whatever the fill method.
TEST(UiPaint, FillAmountCoversThatShare) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(270, 480, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    Scene scene;  // no camera: the UI over a black clear
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Image& image = UiFactory::CreateImage(scene, "Fill", canvas.transform(), {1, 1, 1, 1});
    image.rectTransform()->sizeDelta = {800, 800};  // 200 x 200 pixels in the middle

    struct Case {
        SpriteShape shape;
        FillMethod method;
        int origin;
        float amount;
        double share;
    };
    const Case cases[] = {
        {SpriteShape::Rect, FillMethod::None, 0, 0.5f, 1.0},
        {SpriteShape::Rect, FillMethod::Horizontal, 0, 0.5f, 0.5},
        {SpriteShape::Rect, FillMethod::Vertical, 1, 0.25f, 0.25},
        {SpriteShape::Circle, FillMethod::Radial360, 2, 0.5f, 0.5},
        {SpriteShape::Circle, FillMethod::Radial360, 0, 0.75f, 0.75},
        {SpriteShape::Circle, FillMethod::Radial360, 0, 0.0f, 0.0},
    };
    double fullCircle = 0.0;
    for (const Case& c : cases) {
        image.shape = c.shape;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        offscreen->Render(scene);
        const Picture pic{270, 480, offscreen->ReadPixels()};
        const double lit = pic.Count(0, 0, 270, 480, {1, 1, 1}, 0.5f);
        if (c.shape == SpriteShape::Circle && fullCircle == 0.0) {
            image.fillMethod = FillMethod::None;
            offscreen->Render(scene);
            fullCircle = Picture{270, 480, offscreen->ReadPixels()}.Count(0, 0, 270, 480, {1, 1, 1}, 0.5f);
        }
        const double whole = c.shape == SpriteShape::Circle ? fullCircle : 200.0 * 200.0;
        EXPECT_NEAR(lit / whole, c.share, 0.01) << static_cast<int>(c.method) << " " << c.amount;
    }
    // Horizontal fill from the left lights the left half only.
    image.shape = SpriteShape::Rect;
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = 0;
    image.fillAmount = 0.5f;
    offscreen->Render(scene);
    const Picture pic{270, 480, offscreen->ReadPixels()};
    EXPECT_GT(pic.At(135 - 50, 240).r, 0.9f);
    EXPECT_LT(pic.At(135 + 50, 240).r, 0.1f);
}

// Panels with a shadow and an outline are drawn by one quad each and look as their three layers drawn
// one over another (but for the antialiasing of their edges); images without layers draw as before.
TEST(UiPaint, PanelLayersDrawnInOneLookAsDrawnOneOverAnother) {
    constexpr int W = 270, H = 480;
    std::string error;
    auto offscreen = OffscreenRenderer::Create(W, H, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    Scene scene;
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Image& back = UiFactory::CreateImage(scene, "Back", canvas.transform(), {0.95f, 0.85f, 0.4f, 1.0f});
    back.rectTransform()->sizeDelta = {1080.0f, 900.0f};
    back.rectTransform()->anchoredPosition = {0.0f, 300.0f};
    auto panel = [&](const char* name, SpriteShape shape, glm::vec4 color, glm::vec2 at) -> Image& {
        Image& image = UiFactory::CreateImage(scene, name, canvas.transform(), color, shape);
        image.rectTransform()->sizeDelta = {640.0f, 300.0f};
        image.rectTransform()->anchoredPosition = at;
        image.shadowColor = {0.0f, 0.05f, 0.2f, 0.5f};
        image.shadowOffset = {0.0f, -24.0f};
        image.shadowSoftness = 30.0f;
        image.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
        image.outlineWidth = 12.0f;
        return image;
    };
    Image& card = panel("Card", SpriteShape::RoundedRect, {0.2f, 0.5f, 0.9f, 1.0f}, {0.0f, 500.0f});
    card.cornerRadius = 80.0f;
    card.useGradient = true;
    card.gradientTopColor = {0.6f, 0.9f, 1.0f, 1.0f};
    Image& bar = panel("Bar", SpriteShape::Rect, {0.9f, 0.2f, 0.3f, 0.6f}, {0.0f, 50.0f});
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.7f;
    bar.outlineWidth = 0.0f;  // a shadow alone
    panel("Ring", SpriteShape::Ring, {0.3f, 0.9f, 0.4f, 1.0f}, {0.0f, -450.0f}).ringThickness = 60.0f;
    Image& plain = UiFactory::CreateImage(scene, "Plain", canvas.transform(), {0.1f, 0.7f, 0.3f, 1.0f},
                                          SpriteShape::Circle);
    plain.rectTransform()->sizeDelta = {240.0f, 240.0f};
    plain.rectTransform()->anchoredPosition = {0.0f, -780.0f};

    offscreen->Render(scene);
    const Picture inOne{W, H, offscreen->ReadPixels()};
    const RenderStats inOneStats = offscreen->renderer().LastFrameStats();
    RenderFrame layered = scene.GetSystem<RenderSystem>().lastFrame();
    EXPECT_EQ(layered.ui.size(), 5u);  // one quad an image
    std::vector<SpriteQuad> quads;
    for (const SpriteQuad& q : layered.ui) {
        if (q.HasLayers())
            AppendSpriteLayers(q, quads);
        else
            quads.push_back(q);
    }
    EXPECT_EQ(quads.size(), 1u + 3u + 2u + 3u + 1u);
    layered.ui = quads;
    offscreen->renderer().Render(layered);
    const Picture oneOverAnother{W, H, offscreen->ReadPixels()};
    EXPECT_LE(inOneStats.drawCalls, offscreen->renderer().LastFrameStats().drawCalls);

    int apart = 0, worst = 0;  // pixels more than 3 levels apart in a colour; the largest difference
    for (std::size_t i = 0; i < inOne.rgba.size(); i += 4) {
        int d = 0;
        for (std::size_t c = i; c < i + 3; ++c)
            d = std::max(d, std::abs(static_cast<int>(inOne.rgba[c]) - static_cast<int>(oneOverAnother.rgba[c])));
        worst = std::max(worst, d);
        if (d > 3) ++apart;
    }
    // Only the antialiasing of edges differs: the panels' edges run some 1 300 pixels, their layers
    // cover some 40 000.
    EXPECT_LT(apart, 400) << "worst " << worst;
    EXPECT_LE(worst, 48);  // the UI goes over the resolved scene: no samples smooth a quad's edge
    // The plain circle and the backdrop are the same quads as before.
    for (const glm::ivec2 at : {glm::ivec2(W / 2, 45), glm::ivec2(10, 470), glm::ivec2(10, 300)})
        EXPECT_TRUE(Near(inOne.At(at.x, at.y), oneOverAnother.At(at.x, at.y), 1.0f / 255.0f))
            << at.x << " " << at.y;
    EXPECT_TRUE(Near(inOne.At(W / 2, 45), {0.1f, 0.7f, 0.3f, 1.0f}, 0.02f));
}

TEST(UiPaint, TextHelpers) {
    EXPECT_EQ(Text::ToUpper("huck \xC3\xA9t\xC3\xA9 1x"), "HUCK \xC3\x89T\xC3\x89 1X");
    huck_test::ScratchServices services;  // the UI font
    Scene scene;
    services->Attach(scene);
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Text& t = UiFactory::CreateText(scene, "T", canvas.transform(), "a rather long label to fit", 100.0f);
    t.rectTransform()->sizeDelta = {300, 120};
    t.wrap = false;
    t.bestFit = true;
    t.minFontSize = 10.0f;
    EXPECT_LT(t.fittedFontSize(), 100.0f);
    EXPECT_GE(t.fittedFontSize(), 10.0f);
    EXPECT_LE(t.Layout().widest, 300.5f);
}

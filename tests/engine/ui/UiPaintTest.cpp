#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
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

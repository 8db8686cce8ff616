#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

struct LayoutCase {
    glm::ivec2 screen;
    float scale;           // pixels per canvas unit
    glm::vec2 canvasSize;  // canvas units
};

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(r.max.x, max.x, 0.01f) << what;
    EXPECT_NEAR(r.max.y, max.y, 0.01f) << what;
}

}  // namespace

// The reference screen (1080 x 1920) fits the window; the longer side gets the extra room.
TEST(UiLayout, AnchorsAndPivotPlaceRectsAtEverySize) {
    Scene scene;
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    // Top-left corner, 40 units in from both edges, 200 x 100.
    RectTransform& corner = UiFactory::CreateElement(scene, "Corner", canvas.transform());
    corner.AnchorAt({0.0f, 1.0f});
    corner.anchoredPosition = {40.0f, -40.0f};
    corner.sizeDelta = {200.0f, 100.0f};
    // A bar across the bottom fifth with 20 units of margin, and a child centred in its right half.
    RectTransform& bar = UiFactory::CreateElement(scene, "Bar", canvas.transform());
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.2f});
    bar.sizeDelta = {-40.0f, -40.0f};
    RectTransform& dot = UiFactory::CreateElement(scene, "Dot", bar.transform());
    dot.anchorMin = dot.anchorMax = {0.75f, 0.5f};
    dot.pivot = {1.0f, 0.0f};
    dot.sizeDelta = {50.0f, 60.0f};

    const LayoutCase cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1000, 1000}, 1000.0f / 1920.0f, {1920 * 1000.0f / 1000.0f, 1920}},  // square: wider canvas
        {{720, 1600}, 720.0f / 1080.0f, {1080, 1600 * 1080.0f / 720.0f}},     // tall phone: taller canvas
    };
    UiSystem& ui = scene.GetSystem<UiSystem>();
    for (const LayoutCase& c : cases) {
        scene.SetScreenSize(c.screen.x, c.screen.y);
        ui.Layout();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        const glm::vec2 size = canvas.size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
        ExpectRect(corner.canvasRect(), {40, size.y - 140}, {240, size.y - 40}, "corner");
        ExpectRect(corner.pixelRect(), glm::vec2(40, size.y - 140) * c.scale,
                   glm::vec2(240, size.y - 40) * c.scale, "corner pixels");
        const float barTop = size.y * 0.2f - 20.0f;
        ExpectRect(bar.canvasRect(), {20, 20}, {size.x - 20, barTop}, "bar");
        const float ax = 20.0f + (size.x - 40.0f) * 0.75f, ay = 20.0f + (barTop - 20.0f) * 0.5f;
        ExpectRect(dot.canvasRect(), {ax - 50, ay}, {ax, ay + 60}, "dot");
        EXPECT_EQ(dot.rect().size(), glm::vec2(50, 60));
    }
}

TEST(UiLayout, PlainComponentsBringWhatTheyNeed) {
    Scene scene;
    GameObject& root = scene.CreateGameObject("Canvas");
    root.AddComponent<Canvas>();
    GameObject& child = scene.CreateGameObject("Image", &root.transform());
    Image& image = child.AddComponent<Image>();
    ASSERT_NE(root.GetComponent<RectTransform>(), nullptr);
    ASSERT_NE(image.rectTransform(), nullptr);
    ASSERT_NE(scene.FindSystem<UiSystem>(), nullptr);
    scene.RunFrame(1.0f / 60.0f);
    ExpectRect(image.rectTransform()->canvasRect(), {490, 910}, {590, 1010},
               "default 100 x 100 in the middle");
}

TEST(UiLayout, TransformScaleAndOffsetMoveTheWidgetAroundItsPivot) {
    Scene scene;
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Image& img = UiFactory::CreateImage(scene, "Img", canvas.transform(), glm::vec4(1));
    img.rectTransform()->sizeDelta = {100, 100};
    img.transform().SetLocalScale({2, 2, 1});
    img.transform().SetLocalPosition({10, 0, 0});
    scene.GetSystem<UiSystem>().Layout();
    ExpectRect(img.rectTransform()->canvasRect(), {540 - 100 + 10, 960 - 100}, {540 + 100 + 10, 960 + 100},
               "scaled");
    EXPECT_TRUE(img.rectTransform()->ContainsScreenPoint({640, 1050}));
    EXPECT_FALSE(img.rectTransform()->ContainsScreenPoint({430, 960}));
}

TEST(UiLayout, OverrideSortingDrawsANestedCanvasOnTopAndHitsItFirst) {
    Scene scene;
    Canvas& back = UiFactory::CreateCanvas(scene, "Back", 5);
    Canvas& front = UiFactory::CreateCanvas(scene, "Front", 0);
    Image& a = UiFactory::CreateImage(scene, "A", back.transform(), glm::vec4(1));
    Image& b = UiFactory::CreateImage(scene, "B", front.transform(), glm::vec4(1));
    // A popup nested in the lower-order canvas that still draws above everything.
    RectTransform& popupRoot = UiFactory::CreateElement(scene, "Popup", front.transform());
    popupRoot.Stretch();
    Canvas& popupCanvas = popupRoot.gameObject().AddComponent<Canvas>();
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = 10;
    Image& c = UiFactory::CreateImage(scene, "C", popupRoot.transform(), glm::vec4(1));
    UiSystem& ui = scene.GetSystem<UiSystem>();
    ui.Layout();
    EXPECT_EQ(ui.drawOrder(), (std::vector<Graphic*>{&b, &a, &c}));
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &c);
    c.gameObject().SetActive(false);
    ui.Layout();
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &a);
    a.raycastTarget = false;
    ui.Layout();
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &b);
    EXPECT_EQ(ui.RaycastTopmost({5, 5}), nullptr);
}

/*
 * Builds small UI scenes in code and compares the rectangles, draw order and hits that UiSystem
 * computes with values worked out by hand. A test sets up canvases and widgets in its own Scene,
 * lets the layout run, either by calling Layout() or by running frames, and then reads the results
 * back from the RectTransforms and the system. Canvas coordinates start at the bottom left with y
 * pointing up, so a widget near the top has a large y. The last test counts layouts over whole
 * frames to check when the kept result is reused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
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

// Compares with a tolerance of 0.01 because scaled values carry float rounding. The checks are
// non-fatal, so one failure still reports the other edges, and the text in what tells which widget
// was wrong.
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
    // The expected rect runs from x 40 to 240 and ends 40 below the top, so the pivot has to be
    // the top left corner too: anchoredPosition is then the offset of that corner, with a negative
    // y leading down.
    corner.AnchorAt({0.0f, 1.0f});
    corner.anchoredPosition = {40.0f, -40.0f};
    corner.sizeDelta = {200.0f, 100.0f};
    // A bar across the bottom fifth with 20 units of margin, and a child centred in its right half.
    RectTransform& bar = UiFactory::CreateElement(scene, "Bar", canvas.transform());
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.2f});
    // With anchors apart, sizeDelta is added to the span between them. On a 1080 x 1920 canvas the
    // span is 1080 x 384, so the bar is 1040 x 344 and reaches from (20, 20) to (1060, 364).
    bar.sizeDelta = {-40.0f, -40.0f};
    RectTransform& dot = UiFactory::CreateElement(scene, "Dot", bar.transform());
    dot.anchorMin = dot.anchorMax = {0.75f, 0.5f};
    // The bottom right corner sits on the anchor point, so the dot extends left and up from it. At
    // 1080 x 1920 that point is (20 + 1040 * 0.75, 20 + 344 * 0.5) = (800, 192), and the dot
    // covers (750, 192) to (800, 252).
    dot.pivot = {1.0f, 0.0f};
    dot.sizeDelta = {50.0f, 60.0f};

    // The scale is the smaller of width / 1080 and height / 1920, and the canvas is the window
    // divided by it. For 720 x 1600 that is min(0.667, 0.833) = 0.667, which gives 1080 x 2400
    // units.
    const LayoutCase cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1000, 1000}, 1000.0f / 1920.0f, {1920 * 1000.0f / 1000.0f, 1920}},  // square: wider canvas
        {{720, 1600}, 720.0f / 1080.0f, {1080, 1600 * 1080.0f / 720.0f}},     // tall phone: taller canvas
    };
    UiSystem& ui = scene.GetSystem<UiSystem>();
    for (const LayoutCase& c : cases) {
        // The widgets are built once and laid out again for each window, so a value left over from
        // the former size would show up here.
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
        // The dot's anchors coincide, so its size is sizeDelta alone and does not change with the
        // bar.
        EXPECT_EQ(dot.rect().size(), glm::vec2(50, 60));
    }
}

TEST(UiLayout, PlainComponentsBringWhatTheyNeed) {
    Scene scene;
    GameObject& root = scene.CreateGameObject("Canvas");
    // No factory is used here: adding the component to a bare object has to bring the
    // RectTransform and the UiSystem along. The checks below are fatal because the pointers are
    // used afterwards.
    root.AddComponent<Canvas>();
    GameObject& child = scene.CreateGameObject("Image", &root.transform());
    Image& image = child.AddComponent<Image>();
    ASSERT_NE(root.GetComponent<RectTransform>(), nullptr);
    ASSERT_NE(image.rectTransform(), nullptr);
    ASSERT_NE(scene.FindSystem<UiSystem>(), nullptr);
    // A plain frame must run the layout without an explicit call.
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
    // The local position is added to the place the layout gives, it does not replace it. Doubled,
    // the 100 units reach 100 to either side of the pivot at 540 + 10, so x runs from 450 to 650.
    img.transform().SetLocalPosition({10, 0, 0});
    scene.GetSystem<UiSystem>().Layout();
    ExpectRect(img.rectTransform()->canvasRect(), {540 - 100 + 10, 960 - 100}, {540 + 100 + 10, 960 + 100},
               "scaled");
    // Without the scale the widget would end at x 600 and y 1010, so this point is hit only if the
    // test uses the scaled rect. The next one lies left of 450.
    EXPECT_TRUE(img.rectTransform()->ContainsScreenPoint({640, 1050}));
    EXPECT_FALSE(img.rectTransform()->ContainsScreenPoint({430, 960}));
}

TEST(UiLayout, OverrideSortingDrawsANestedCanvasOnTopAndHitsItFirst) {
    Scene scene;
    // The last argument is the sorting order, so despite the names the canvas called Back is drawn
    // after the one called Front.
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
    // Orders 0, 5 and 10, drawn from low to high. The images overlap in the middle, where the
    // raycast picks the one drawn last.
    EXPECT_EQ(ui.drawOrder(), (std::vector<Graphic*>{&b, &a, &c}));
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &c);
    c.gameObject().SetActive(false);
    ui.Layout();
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &a);
    // The image stays active and merely stops taking hits, so the ray falls through to the image
    // beneath it.
    a.raycastTarget = false;
    ui.Layout();
    EXPECT_EQ(ui.RaycastTopmost({540, 960}), &b);
    EXPECT_EQ(ui.RaycastTopmost({5, 5}), nullptr);
}

// The layout is kept from frame to frame until something it read changes; what it then computes is
// what a fresh layout computes.
TEST(UiLayout, LaidOutAgainOnlyWhenSomethingItReadChanges) {
    Scene scene;
    scene.SetScreenSize(1080, 1920);
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    RectTransform& panel = UiFactory::CreateElement(scene, "Panel", canvas.transform());
    panel.sizeDelta = {400.0f, 300.0f};
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    Image& image = UiFactory::CreateImage(scene, "Image", panel.transform(), {1, 1, 1, 1});
    Button& button = UiFactory::CreateButton(scene, "Button", canvas.transform(), "OK", {1, 1, 1, 1});
    GameObject& world = scene.CreateGameObject("not UI");
    UiSystem& ui = scene.GetSystem<UiSystem>();

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool laysOut;
    };
    // The rows run in this order on one scene and build on each other: the repeated size needs the
    // row before it, and the panel must be hidden before it can be shown. The image is destroyed
    // after the last row that touches it.
    const std::vector<Change> changes = {
        {"nothing", [] {}, false},
        {"a 3D object moved", [&] { world.transform().SetPosition({1, 2, 3}); }, false},
        {"a 3D object switched off", [&] { world.SetActive(false); }, false},
        {"anchored position", [&] { panel.anchoredPosition = {10.0f, 0.0f}; }, true},
        {"size", [&] { panel.sizeDelta = {500.0f, 300.0f}; }, true},
        {"the same size again", [&] { panel.sizeDelta = {500.0f, 300.0f}; }, false},
        {"widget scaled by an animation", [&] { image.transform().SetLocalScale({1.2f, 1.2f, 1.0f}); }, true},
        {"group faded", [&] { group.alpha = 0.5f; }, true},
        {"group switched off", [&] { group.SetEnabled(false); }, true},
        {"image switched off", [&] { image.SetEnabled(false); }, true},
        {"panel hidden", [&] { panel.gameObject().SetActive(false); }, true},
        {"panel shown", [&] { panel.gameObject().SetActive(true); }, true},
        {"button pressed look", [&] { button.pressedScale = 0.5f; }, false},  // not pressed: scale 1 either way
        {"widget created", [&] { UiFactory::CreateImage(scene, "More", panel.transform(), {1, 0, 0, 1}); }, true},
        {"widget destroyed", [&] { scene.Destroy(image.gameObject()); }, true},
        {"canvas sorting", [&] { canvas.sortingOrder = 3; }, true},
        {"screen size", [&] { scene.SetScreenSize(720, 1280); }, true},
    };
    HeadlessRunner runner(scene);
    // Lets the first layout happen before counting starts, so the row without a change can expect
    // zero.
    runner.Step(2);
    for (const Change& c : changes) {
        const std::uint64_t before = ui.layoutCount();
        c.apply();
        runner.Step(2);  // a destroy takes effect at the end of the first frame
        // One layout over two frames also proves that the second frame reused the result of the
        // first.
        EXPECT_EQ(ui.layoutCount() - before, c.laysOut ? 1u : 0u) << c.what;
        // Both results are copied before Layout() overwrites them. They are compared exactly,
        // without a tolerance, because the same input must give the same floats. The order is
        // compared by pointer alone.
        const Rect kept = panel.canvasRect();
        const std::vector<Graphic*> order = ui.drawOrder();
        ui.Layout();
        const Rect fresh = panel.canvasRect();
        EXPECT_EQ(kept.min, fresh.min) << c.what;
        EXPECT_EQ(kept.max, fresh.max) << c.what;
        EXPECT_EQ(order, ui.drawOrder()) << c.what;
    }
}

/*
 * Feeds queued pointer, key and text input into a scene and checks how buttons, canvas groups and
 * a text field react. Input takes effect when a frame runs, so the helpers queue one step and then
 * run one frame. The pointer is matched against the topmost control that can be hit, and the UI
 * system reports whether it used the pointer, so that the game can leave it alone. Positions are
 * in pixels, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// A 1080 x 1920 screen with a 560 x 160 button in the middle (pixels 260..820 x 880..1040).
struct UiInput : ::testing::Test {
    Scene scene;
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    // Parented to the canvas, so the canvas has to be declared before it.
    Button& button = UiFactory::CreateButton(scene, "Play", canvas.transform(), "PLAY", glm::vec4(1));
    UiSystem& ui = scene.GetSystem<UiSystem>();
    int clicks = 0;

    void SetUp() override {
        button.onClick.AddListener([this] { ++clicks; });
    }
    void Frame() { scene.RunFrame(1.0f / 60.0f); }
    // Press, move and release get a frame each, so the button sees the pointer at both places and
    // not just at the last one.
    void Tap(glm::vec2 down, glm::vec2 up) {
        scene.input().QueuePointerDown(down);
        Frame();
        scene.input().QueuePointerMove(up);
        Frame();
        scene.input().QueuePointerUp(up);
        Frame();
    }
};

}  // namespace

// A click needs both the press and the release on the button, and the button must be interactable.
TEST_F(UiInput, ButtonFiresOnPressAndReleaseInsideOnly) {
    struct Case {
        glm::vec2 down, up;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {{540, 960}, {560, 970}, true, 1},   // inside, inside
        {{540, 960}, {540, 300}, true, 0},   // released outside
        {{540, 300}, {540, 960}, true, 0},   // pressed outside, released inside
        {{540, 960}, {540, 960}, false, 0},  // not interactable
    };
    for (const Case& c : cases) {
        // The count is shared by all cases, so it starts again at zero for each.
        clicks = 0;
        button.interactable = c.interactable;
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.down.y << " -> " << c.up.y << " interactable " << c.interactable;
        // However the tap ended, the button must not stay in its pressed look.
        EXPECT_FALSE(button.isPressed());
    }
}

TEST_F(UiInput, PressShowsFeedbackAndTheGameIsToldToKeepOff) {
    scene.input().QueuePointerMove({540, 960});
    Frame();
    EXPECT_TRUE(ui.IsPointerOverInteractable());
    // Hovering marks the pointer as being over a control but does not use it up; that takes a
    // press.
    EXPECT_FALSE(ui.PointerConsumedThisFrame());
    scene.input().QueuePointerDown({540, 960});
    Frame();
    EXPECT_TRUE(button.isPressed());
    EXPECT_TRUE(ui.PointerConsumedThisFrame());
    EXPECT_LT(button.stateScale(), 1.0f);
    EXPECT_LT(button.stateTint().r, 1.0f);
    // Sliding off releases the look but keeps the touch.
    scene.input().QueuePointerMove({540, 100});
    Frame();
    EXPECT_FALSE(button.isPressed());
    EXPECT_TRUE(ui.PointerConsumedThisFrame());
    scene.input().QueuePointerUp({540, 100});
    Frame();
    // The release still belongs to the UI, so the game does not take the end of this touch for its
    // own. The pointer is free from the following frame on.
    EXPECT_TRUE(ui.PointerConsumedThisFrame());
    Frame();
    EXPECT_FALSE(ui.PointerConsumedThisFrame());
    // Over a plain image (not a control) the game keeps the pointer.
    Image& panel = UiFactory::CreateImage(scene, "Panel", canvas.transform(), glm::vec4(1));
    // Anchored to the bottom centre, which puts the image under the press at y = 50.
    panel.rectTransform()->AnchorAt({0.5f, 0.0f});
    scene.input().QueuePointerDown({540, 50});
    Frame();
    EXPECT_FALSE(ui.IsPointerOverInteractable());
    EXPECT_FALSE(ui.PointerConsumedThisFrame());
}

// The group sits on the canvas, so it governs the button beneath it. Non-interactable still
// catches the pointer but gives no click, while blocksRaycasts off or an alpha of 0 lets the
// pointer through.
TEST_F(UiInput, CanvasGroupsMakeSubtreesInertOrTransparentToThePointer) {
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.RaycastTopmost({540, 960}));  // still blocks what is under it
    group.interactable = true;
    group.blocksRaycasts = false;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.RaycastTopmost({540, 960}));
    group.blocksRaycasts = true;
    group.alpha = 0.0f;  // faded out completely: nothing to hit
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    // Half faded is enough to be hit again: only full transparency takes the button out.
    group.alpha = 0.5f;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, HiddenButtonsIgnoreThePointer) {
    button.gameObject().SetActive(false);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverInteractable());
}

TEST_F(UiInput, ClickListenerMayDestroyTheButton) {
    // Added after the counting listener from SetUp. The button is destroyed while its own click
    // event is being delivered, which must not upset the delivery; afterwards the fixture's button
    // reference must not be used.
    button.onClick.AddListener([this] { scene.Destroy(button.gameObject()); });
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(scene.FindObjectOfType<Button>(), nullptr);
}

TEST_F(UiInput, InputFieldTakesFocusAndTypedText) {
    InputField& field = UiFactory::CreateInputField(scene, "Name", canvas.transform(), "TEAM NAME");
    field.GetComponent<RectTransform>()->AnchorAt({0.5f, 0.8f});  // a 760 x 140 field centred at y = 1536
    // Counts characters, not bytes: the text reached below has five characters in six bytes, since
    // the accented letter takes two.
    field.characterLimit = 5;
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Frame();
    // The field is still empty and unfocused, which is when the placeholder is shown; focus alone
    // hides it, before anything is typed.
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf());

    scene.input().QueueText("ab");  // typed while not focused: ignored
    Frame();
    Tap({540, 1536}, {540, 1536});
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(ui.focusedField(), &field);
    EXPECT_FALSE(field.placeholder->gameObject().activeSelf());

    scene.input().QueueText("Hu\xC3\xA9");
    Frame();
    scene.input().QueueText("\tck!!");  // control characters dropped, cut at five characters
    Frame();
    scene.input().QueueText("\xFF\xFE");  // not UTF-8: refused
    Frame();
    // The literal is split because a hex escape takes in every hex digit that follows: the c of
    // "ck" would otherwise become part of the \xA9 escape.
    EXPECT_EQ(field.text(),
              "Hu\xC3\xA9"
              "ck");
    EXPECT_EQ(field.textComponent->text, field.text());
    // Each press gets its own release and frame, so the two count as separate key presses and
    // remove k, then c.
    for (int i = 0; i < 2; ++i) {
        scene.input().QueueKeyDown(KeyCode::Backspace);
        Frame();
        scene.input().QueueKeyUp(KeyCode::Backspace);
        Frame();
    }
    EXPECT_EQ(field.text(), "Hu\xC3\xA9");
    // One entry per change of the text: two for typing and two for deleting. The text typed
    // without focus and the refused bytes leave no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Hu\xC3\xA9",
                                                 "Hu\xC3\xA9"
                                                 "ck",
                                                 "Hu\xC3\xA9"
                                                 "c",
                                                 "Hu\xC3\xA9"}));
    scene.input().QueueKeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Hu\xC3\xA9"});

    // Focus again, then a tap elsewhere ends the edit too.
    Tap({540, 1536}, {540, 1536});
    EXPECT_TRUE(field.isFocused());
    // Outside the field, which spans x 160 to 920 and y 1466 to 1606, and outside the button as
    // well.
    Tap({100, 100}, {100, 100});
    EXPECT_FALSE(field.isFocused());
    // Losing focus reports an end of edit even though the text was not changed this time.
    EXPECT_EQ(ends.size(), 2u);
}

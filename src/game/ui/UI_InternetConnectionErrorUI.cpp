/*
 * Builds the no-internet toast and shows it on request. ShowHint just activates the toast object;
 * a Disabler placed on that same object takes it away again, by its timer or through the tap
 * listener. The component lives on the host, which stays active while the toast is hidden, so the
 * hint can be shown again.
 */
#include "game/ui/UI_InternetConnectionErrorUI.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/playfield/Disabler.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

UI_InternetConnectionErrorUI::Parts UI_InternetConnectionErrorUI::Build(engine::Scene& scene,
                                                                        engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "InternetConnectionError", canvas);
    UI_InternetConnectionErrorUI& ui = host.AddComponent<UI_InternetConnectionErrorUI>();
    engine::Image& toast =
        UiKit::Box(scene, "Hint", host.transform(), {0.06f, 0.09f, 0.24f, 0.94f},
                   engine::SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, -60.0f}, {900.0f, 240.0f});
    toast.cornerRadius = 60.0f;
    toast.outlineColor = {1.0f, 1.0f, 1.0f, 0.35f};
    toast.outlineWidth = 5.0f;
    toast.shadowColor = UiKit::SHADOW;
    // Box turns raycasts off, and without them the toast's button would get no taps.
    toast.raycastTarget = true;
    engine::Image& badge =
        UiKit::Box(scene, "Badge", toast.transform(), UiKit::RED, engine::SpriteShape::Circle, UiKit::CENTER,
                   {-320.0f, 0.0f}, {150.0f, 150.0f});
    badge.outlineColor = UiKit::WHITE;
    badge.outlineWidth = 8.0f;
    UiKit::Box(scene, "Cross", badge.transform(), UiKit::WHITE, engine::SpriteShape::Cross, UiKit::CENTER,
               {0.0f, 0.0f}, {70.0f, 70.0f});
    // The 640 wide label centred at x 90 starts at -230, just right of the badge, whose edge is at
    // -320 + 75 = -245. The body line uses the same x and width so both texts align on the left.
    engine::Text& title = UiKit::Label(scene, "Title", toast.transform(), "NO INTERNET", 80.0f, UiKit::WHITE,
                                       UiKit::CENTER, {90.0f, 35.0f}, {640.0f, 100.0f});
    title.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& body =
        UiKit::Label(scene, "Body", toast.transform(), "CONNECT TO WATCH THE VIDEO", 38.0f,
                     {1.0f, 1.0f, 1.0f, 0.8f}, UiKit::CENTER, {90.0f, -50.0f}, {640.0f, 56.0f});
    body.alignment = engine::TextAnchor::MiddleLeft;
    Disabler& disabler = toast.gameObject().AddComponent<Disabler>();
    disabler.disableTimer = 2.5f;
    disabler.tab = &toast.gameObject();
    engine::Button& tap = toast.gameObject().AddComponent<engine::Button>();
    // The listener holds a Ref and tests it before the call, so a tap does nothing once the
    // Disabler is gone.
    tap.onClick.AddListener([d = engine::Ref<Disabler>(&disabler)] {
        if (d) d->DisableOnTap();
    });
    AppearAnimScript::Pop(toast.gameObject());
    ui.hint = &toast.gameObject();
    toast.gameObject().SetActive(false);
    return {&ui};
}

// Does nothing while no hint is set.
void UI_InternetConnectionErrorUI::ShowHint() {
    if (hint) hint->SetActive(true);
}

}  // namespace huck

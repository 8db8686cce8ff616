#pragma once

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class SettingsUI;

// Builds the settings panel on a canvas of the portrait reference screen: a round gear button in the
// top-left corner and, under it, the bar: a card with a row per switch (the switch's round picture
// and its name in bold capitals). The whole row is the switch's button. The bar starts closed.
//
// The buttons are returned unbound; the scene binds them to the game's handlers (the gear to
// SettingsButtonPressed, the rows to SoundButtonPressed and VibrationButtonPressed).
class SettingsPanel {
public:
    struct Parts {
        SettingsUI* settingsUI = nullptr;
        engine::Button* gearButton = nullptr;
        engine::Button* soundButton = nullptr;
        engine::Button* vibrationButton = nullptr;
    };

    // Call inside a Scene::Build batch or before the objects wake, so SettingsUI and the switches
    // find their references in place.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace huck

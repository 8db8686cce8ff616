/*
 * Builds the settings panel from code: a root holding SettingsUI, a corner area with the gear, and
 * a bar with the sound and vibration rows hanging under it. MakeRow lays out a row and returns its
 * button, disc and symbol, which Build hands to the switch components that recolour them. The
 * references are filled in before the objects wake, and the bar is closed last. The caller gets
 * the buttons back and binds them.
 */
#include "game/settings/SettingsPanel.hpp"

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/settings/SoundButton.hpp"
#include "game/settings/VibrationButton.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

constexpr glm::vec4 WHITE{1.0f};
constexpr glm::vec4 INK{0.16f, 0.19f, 0.28f, 1.0f};
constexpr glm::vec4 ROW{0.94f, 0.95f, 0.98f, 1.0f};
constexpr glm::vec4 BLUE{0.12f, 0.56f, 0.98f, 1.0f};
constexpr glm::vec4 BACK_OFF{0.86f, 0.88f, 0.92f, 1.0f};
constexpr glm::vec4 SYMBOL_OFF{0.56f, 0.59f, 0.66f, 1.0f};
constexpr glm::vec4 SHADOW{0.05f, 0.08f, 0.2f, 0.28f};

// Sizes are in units of the reference screen. The bar's height and the rows' places are derived
// from them, so a changed row height or gap moves everything along.
constexpr float GEAR_SIZE = 156.0f;
constexpr float MARGIN = 40.0f;
constexpr float BAR_WIDTH = 560.0f;
constexpr float ROW_HEIGHT = 150.0f;
constexpr float ROW_GAP = 20.0f;
constexpr float BAR_PADDING = 24.0f;
constexpr float SWITCH_SIZE = 116.0f;

// A row of the bar: a light rounded button holding the switch's round picture and its name.
struct Row {
    // These point at objects that live in the scene; the struct just carries them from MakeRow to
    // Build.
    engine::Button* button;
    engine::Image* disc;
    SwitchSymbol* symbol;
};

Row MakeRow(engine::Scene& scene, engine::Transform& bar, const std::string& name, const std::string& label,
            int index) {
    engine::Image& row =
        engine::UiFactory::CreateImage(scene, name, bar, ROW, engine::SpriteShape::RoundedRect);
    // Row 0 sits at -24 and row 1 at -24 - 170 = -194. The width is 560 - 48 = 512, which leaves
    // the padding on both sides.
    row.rectTransform()->Place({0.5f, 1.0f},
                               {0.0f, -BAR_PADDING - static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP)},
                               {BAR_WIDTH - 2.0f * BAR_PADDING, ROW_HEIGHT});
    row.cornerRadius = 40.0f;
    // The button sits on the row's own image, so the whole row reacts to a press and not just the
    // disc.
    engine::Button& button = row.gameObject().AddComponent<engine::Button>();
    button.pressedColor = {0.86f, 0.88f, 0.93f, 1.0f};
    button.pressedScale = 0.95f;

    engine::Image& disc = engine::UiFactory::CreateImage(scene, name + "Switch", row.transform(), WHITE,
                                                         engine::SpriteShape::Circle);
    // The inset of (150 - 116) / 2 = 17 equals the space above and below the disc, so it sits
    // evenly in the row's rounded end.
    disc.rectTransform()->Place({0.0f, 0.5f}, {(ROW_HEIGHT - SWITCH_SIZE) * 0.5f, 0.0f},
                                {SWITCH_SIZE, SWITCH_SIZE});
    // Lets touches on the disc through to the row's button behind it.
    disc.raycastTarget = false;
    disc.shadowColor = {0.05f, 0.08f, 0.2f, 0.16f};
    disc.shadowOffset = {0.0f, -5.0f};
    disc.shadowSoftness = 8.0f;
    engine::RectTransform& symbolRect =
        engine::UiFactory::CreateElement(scene, name + "Symbol", disc.transform());
    // Leaves 14 units around the symbol, so it is 116 - 28 = 88 units wide inside the disc.
    symbolRect.Stretch(14.0f);
    SwitchSymbol& symbol = symbolRect.gameObject().AddComponent<SwitchSymbol>();

    engine::Text& text = engine::UiFactory::CreateText(scene, "Label", row.transform(), label, 54.0f, INK);
    engine::RectTransform& textRect = *text.rectTransform();
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The label stretches with the row but is 170 units narrower, and the shift by half of that,
    // 85, moves the cut to the left side. Of the row's 512 units the text gets the last 342, clear
    // of the disc.
    textRect.sizeDelta = {-(ROW_HEIGHT + 20.0f), 0.0f};
    textRect.anchoredPosition = {(ROW_HEIGHT + 20.0f) * 0.5f, 0.0f};
    text.alignment = engine::TextAnchor::MiddleLeft;
    // A long label shrinks from 54 down to 36 at the least, and stays on one line because wrapping
    // is off.
    text.bestFit = true;
    text.minFontSize = 36.0f;
    text.wrap = false;
    return {&button, &disc, &symbol};
}

}  // namespace

SettingsPanel::Parts SettingsPanel::Build(engine::Scene& scene, engine::Transform& canvas) {
    Parts parts;
    engine::RectTransform& root = engine::UiFactory::CreateElement(scene, "Settings", canvas);
    // The root fills the canvas and is never switched off here, so SettingsUI on it can run its
    // delayed showing while the gear's area is hidden.
    root.Stretch();
    SettingsUI& ui = root.gameObject().AddComponent<SettingsUI>();
    parts.settingsUI = &ui;

    // The gear's area, with the gear in it.
    engine::RectTransform& tab = engine::UiFactory::CreateElement(scene, "SettingsTab", root.transform());
    // Anchored to the canvas's top-left corner, so the gear keeps its 40 unit margin there
    // whatever the canvas size.
    tab.Place({0.0f, 1.0f}, {MARGIN, -MARGIN}, {GEAR_SIZE, GEAR_SIZE});
    engine::Image& gear =
        engine::UiFactory::CreateImage(scene, "Gear", tab.transform(), WHITE, engine::SpriteShape::Circle);
    gear.rectTransform()->Stretch();
    gear.shadowColor = SHADOW;
    gear.shadowOffset = {0.0f, -8.0f};
    gear.shadowSoftness = 14.0f;
    parts.gearButton = &gear.gameObject().AddComponent<engine::Button>();
    engine::Image& cog =
        engine::UiFactory::CreateImage(scene, "Cog", gear.transform(), INK, engine::SpriteShape::Gear);
    cog.rectTransform()->Stretch(28.0f);
    // The cog is just a picture; touches go to the round gear button under it.
    cog.raycastTarget = false;

    // The bar, hanging under the gear.
    const float barHeight = 2.0f * BAR_PADDING + 2.0f * ROW_HEIGHT + ROW_GAP;
    // The height fits exactly two rows: 48 + 300 + 20 = 368. A third row needs another row height
    // and gap in that sum. As a child of the gear's area, the bar disappears along with it.
    engine::Image& bar = engine::UiFactory::CreateImage(scene, "SettingsBar", tab.transform(), WHITE,
                                                        engine::SpriteShape::RoundedRect);
    // The bar's own top-left corner is its pivot, placed 30 units below the area's bottom-left
    // corner, so it grows downwards and lines up with the gear's left edge.
    bar.rectTransform()->Place({0.0f, 0.0f}, {0.0f, -30.0f}, {BAR_WIDTH, barHeight}, {0.0f, 1.0f});
    bar.cornerRadius = 56.0f;
    bar.shadowColor = SHADOW;
    bar.shadowOffset = {0.0f, -12.0f};
    bar.shadowSoftness = 26.0f;
    // A notch pointing up at the gear.
    engine::Image& notch =
        UiKit::Box(scene, "Notch", bar.transform(), WHITE, engine::SpriteShape::RoundedRect, {0.0f, 1.0f},
                   {GEAR_SIZE * 0.5f, 0.0f}, {44.0f, 44.0f});
    notch.cornerRadius = 8.0f;
    // Turned by 45 degrees, the square shows a corner above the bar's top edge. Its x of 78 is
    // half the gear's width, so it points at the gear's middle, and its white blends into the
    // card.
    notch.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    const Row sound = MakeRow(scene, bar.transform(), "Sound", "SOUND", 0);
    const Row vibration = MakeRow(scene, bar.transform(), "Vibration", "VIBRATION", 1);
    parts.soundButton = sound.button;
    parts.vibrationButton = vibration.button;

    // The switch goes on the same object as the row's button. It recolours both pictures: a blue
    // disc with a white symbol when on, a grey pair when off.
    SoundButton& soundSwitch = sound.button->gameObject().AddComponent<SoundButton>();
    soundSwitch.soundImageBack = sound.disc;
    soundSwitch.soundBackOnColor = BLUE;
    soundSwitch.soundBackOffColor = BACK_OFF;
    soundSwitch.soundImageForw = sound.symbol;
    soundSwitch.soundForwOnColor = WHITE;
    soundSwitch.soundForwOffColor = SYMBOL_OFF;
    soundSwitch.soundOnSprite = SwitchPicture::SoundOn;
    soundSwitch.soundOffSprite = SwitchPicture::SoundOff;

    // Unlike the sound switch, this one gets no disc: the disc stays white as MakeRow made it, and
    // the symbol alone turns blue or grey.
    VibrationButton& vibrationSwitch = vibration.button->gameObject().AddComponent<VibrationButton>();
    vibrationSwitch.vibrationImageForw = vibration.symbol;
    vibrationSwitch.vibrationForwOnColor = BLUE;
    vibrationSwitch.vibrationForwOffColor = SYMBOL_OFF;
    vibrationSwitch.vibrationOnSprite = SwitchPicture::VibrationOn;
    vibrationSwitch.vibrationOffSprite = SwitchPicture::VibrationOff;

    ui.settingsTab = &tab.gameObject();
    ui.settingsBar = &bar.gameObject();
    ui.soundButton = &soundSwitch;
    ui.vibrationButton = &vibrationSwitch;
    // Closed after the references are set, matching SettingsUI's settingsShowed, which starts
    // false. If the two differed, the first tap on the gear would seem to do nothing.
    bar.gameObject().SetActive(false);
    return parts;
}

}  // namespace huck

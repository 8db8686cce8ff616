// The settings panel through the scene: the gear opens and closes the bar, the switches take the
// saved look when shown and fade to a new one when pressed, and the settings are saved.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/Screenshot.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/settings/SettingsPanel.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/settings/SoundButton.hpp"
#include "game/settings/VibrationButton.hpp"
#include "support/GameHub.hpp"
#include "support/TapCentre.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

// The hub is optional because Start has to write a saved record before the scene that reads it is
// built.
class SettingsUITest : public huck_test::TempDataFolder {
protected:
    // The scene starts from a saved record with these settings.
    void Start(bool sound, bool vibration) {
        auto local = std::make_unique<engine::LocalHaptics>();
        // Kept for reading the counts, since the services take ownership of the object.
        haptics = local.get();
        (*services).SetHaptics(std::move(local));
        {
            // This first hub only writes the settings through the normal setters; its scope ends
            // before the second hub loads them.
            huck_test::GameHub first{*services};
            first.data->SetSound(sound);
            first.data->SetVibration(vibration);
        }
        hub.emplace(*services);
        engine::Scene& s = hub->scene;
        s.Build([&] {
            s.CreateGameObject("Haptics").AddComponent<HapticManager>();
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "Canvas");
            parts = SettingsPanel::Build(s, canvas.transform());
        });
        ui = parts.settingsUI;
        GameData& data = *hub->data;
        // The touch controls' handlers, in their order: flip and save, update the switch, haptic tap.
        parts.gearButton->onClick.AddListener([this] {
            // The gear does not change the vibration setting, so its tap can come before the panel
            // reacts.
            HapticManager::HapticTap();
            ui->ShowSettings();
        });
        parts.soundButton->onClick.AddListener([this, &data] {
            // The setting is flipped first, because the button update takes its look from the
            // saved value.
            data.SetSound(!data.Sound());
            ui->UpdateSoundButton();
            HapticManager::HapticTap();
        });
        parts.vibrationButton->onClick.AddListener([this, &data] {
            data.SetVibration(!data.Vibration());
            ui->UpdateVibrationButton();
            // Comes after the flip, so the new setting decides: switching vibration on is felt,
            // switching it off is not.
            HapticManager::HapticTap();
        });
        hub->Step();
        // Drops whatever was played during set-up, so the tests count only their own presses.
        haptics->ResetCounts();
    }
    void TearDown() override {
        // The scene goes before its data folder is cleaned up.
        hub.reset();
        TempDataFolder::TearDown();
    }

    void Tap(engine::Button& button) { huck_test::TapCentre(hub->scene, *hub->runner, button.gameObject()); }
    // Unlike the object's own flag, this also counts the bar as closed when a parent is hidden.
    bool BarOpen() const { return ui->settingsBar->activeInHierarchy(); }
    SoundButton& Sound() { return *ui->soundButton; }
    VibrationButton& Vibration() { return *ui->vibrationButton; }
    std::string SavedRecord() { return huck_test::ReadText(huck_test::FileOf(*services, "USER_DATA")); }

    std::optional<huck_test::GameHub> hub;
    engine::LocalHaptics* haptics = nullptr;
    SettingsPanel::Parts parts;
    SettingsUI* ui = nullptr;
};

}  // namespace

TEST_F(SettingsUITest, TheGearOpensAndClosesTheBarAndHidingTheGearClosesIt) {
    Start(true, true);
    EXPECT_FALSE(BarOpen());
    Tap(*parts.gearButton);
    EXPECT_TRUE(BarOpen());
    EXPECT_TRUE(ui->settingsShowed);
    Tap(*parts.gearButton);
    EXPECT_FALSE(BarOpen());
    // One impact for opening and one for closing.
    EXPECT_EQ(haptics->PlayedCount(engine::HapticPattern::LightImpact), 2);

    Tap(*parts.gearButton);
    // The bar is open at this point, so hiding the tab also has to clear the shown flag; otherwise
    // the bar would return with the gear.
    ui->DeactivateTab();
    EXPECT_FALSE(ui->settingsTab->activeSelf());
    EXPECT_FALSE(ui->settingsShowed);
    ui->DelayedActivateTab();
    // A wait of 2 game seconds lasts 4 real ones at half speed: 3.9 s reaches 1.95 and the gear is
    // still hidden, 4.1 s reaches 2.05 and it is back.
    hub->scene.time().timeScale = 0.5f;
    hub->runner->StepSeconds(3.9);
    EXPECT_FALSE(ui->settingsTab->activeSelf());
    hub->runner->StepSeconds(0.2);
    EXPECT_TRUE(ui->settingsTab->activeSelf());
    EXPECT_FALSE(BarOpen());  // the gear comes back alone
}

TEST_F(SettingsUITest, SwitchesShowTheSavedSettingsWithoutAFade) {
    Start(false, false);
    Tap(*parts.gearButton);
    EXPECT_EQ(Sound().soundImageForw->picture, SwitchPicture::SoundOff);
    EXPECT_EQ(Sound().soundImageBack->color, Sound().soundBackOffColor);
    EXPECT_EQ(Sound().soundImageForw->color, Sound().soundForwOffColor);
    EXPECT_EQ(Vibration().vibrationImageForw->picture, SwitchPicture::VibrationOff);
    EXPECT_EQ(Vibration().vibrationImageForw->color, Vibration().vibrationForwOffColor);
    // Matching colours alone could be the end of a fade; with no coroutine running so soon after
    // opening, they were set directly.
    EXPECT_FALSE(Sound().IsRunning(Sound().processTapCoroutine));
}

TEST_F(SettingsUITest, PressingSoundSavesItSwapsThePictureAndFadesInGameTime) {
    Start(true, true);
    Tap(*parts.gearButton);
    Tap(*parts.soundButton);
    EXPECT_FALSE(hub->data->Sound());
    // The file is read straight after the press, so saving may not wait for the panel to close or
    // the game to quit.
    EXPECT_NE(SavedRecord().find("\"sound\":false"), std::string::npos) << SavedRecord();
    EXPECT_EQ(Sound().soundImageForw->picture, SwitchPicture::SoundOff);
    // Slow motion doubles the real length of the 0.5 s fade.
    hub->scene.time().timeScale = 0.5f;
    // Half a real second is 0.25 game seconds, the middle of the fade, where the colour equals
    // neither end.
    hub->runner->StepSeconds(0.5);
    // Held as a copy, so both comparisons look at the same instant.
    const glm::vec4 midway = Sound().soundImageBack->color;
    EXPECT_NE(midway, Sound().soundBackOnColor);
    EXPECT_NE(midway, Sound().soundBackOffColor);
    // Together 1.05 real seconds make 0.525 game seconds, just past the end of the fade.
    hub->runner->StepSeconds(0.55);
    EXPECT_EQ(Sound().soundImageBack->color, Sound().soundBackOffColor);
    EXPECT_FALSE(Sound().IsRunning(Sound().processTapCoroutine));

    // Two presses within the fade end on the look of the final setting, from where the first left.
    hub->scene.time().timeScale = 1.0f;
    // Sound is off here, so this press turns it on and the next one turns it off again.
    Tap(*parts.soundButton);
    hub->runner->StepSeconds(0.1);
    Tap(*parts.soundButton);
    // Longer than a whole fade, so the second one is over even if it began anew at the second
    // press.
    hub->runner->StepSeconds(0.6);
    EXPECT_FALSE(hub->data->Sound());
    EXPECT_EQ(Sound().soundImageForw->picture, SwitchPicture::SoundOff);
    EXPECT_EQ(Sound().soundImageBack->color, Sound().soundBackOffColor);
    EXPECT_EQ(Sound().soundImageForw->color, Sound().soundForwOffColor);
}

TEST_F(SettingsUITest, OnlyThePressThatSwitchesVibrationOnIsFelt) {
    Start(true, true);
    Tap(*parts.gearButton);
    // The tap on the gear was felt and must not be counted with the switch.
    haptics->ResetCounts();
    Tap(*parts.vibrationButton);
    EXPECT_FALSE(hub->data->Vibration());
    EXPECT_NE(SavedRecord().find("\"vibration\":false"), std::string::npos);
    EXPECT_EQ(haptics->totalPlayed(), 0);
    EXPECT_EQ(Vibration().vibrationImageForw->picture, SwitchPicture::VibrationOff);
    Tap(*parts.vibrationButton);
    EXPECT_TRUE(hub->data->Vibration());
    // The count was still 0 after switching off, so this one impact belongs to the second press.
    EXPECT_EQ(haptics->PlayedCount(engine::HapticPattern::LightImpact), 1);
    hub->runner->StepSeconds(0.6);
    EXPECT_EQ(Vibration().vibrationImageForw->color, Vibration().vibrationForwOnColor);
    EXPECT_EQ(Vibration().vibrationImageForw->picture, SwitchPicture::VibrationOn);
}

TEST_F(SettingsUITest, ScreenshotOfTheOpenBar) {
    // One switch on and one off, so the picture shows both looks.
    Start(true, false);
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(1080, 1920, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    // A plain backdrop in the start screen's place.
    hub->scene.Build([&] {
        engine::Canvas& back = engine::UiFactory::CreateCanvas(hub->scene, "Backdrop", -1);
        engine::Image& sky =
            engine::UiFactory::CreateImage(hub->scene, "Sky", back.transform(), {0.3f, 0.62f, 0.95f, 1});
        sky.rectTransform()->Stretch();
        sky.useGradient = true;
        sky.gradientTopColor = {0.55f, 0.8f, 1.0f, 1.0f};
    });
    Tap(*parts.gearButton);
    // One more frame before rendering lets the opened bar settle.
    hub->Step();
    offscreen->Render(hub->scene);
    const std::string path = ::testing::TempDir() + "huck_settings_bar.png";
    // The test checks only that the picture can be made and written; its look is for the eye. It
    // goes to the general test folder, not the fixture's own.
    ASSERT_TRUE(engine::WritePng(path, 1080, 1920, offscreen->ReadPixels()));
    std::printf("written to %s\n", path.c_str());
}

// The small dressing components: the random smiley, the self-hiding panel, the self-deactivating
// object and the idle decoration spawner.
#include <gtest/gtest.h>

#include <set>

#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/playfield/Deactivator.hpp"
#include "game/playfield/Disabler.hpp"
#include "game/playfield/PrefabSpawner.hpp"
#include "game/playfield/Smile.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/uikit/GameIcons.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

class PanelEffectsTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        auto local = std::make_unique<engine::LocalHaptics>();
        // The raw pointer must be taken before the move below, which leaves `local` empty. From
        // then on the services own the object and the fixture just reads its counts.
        haptics = local.get();
        (*services).SetHaptics(std::move(local));
        hub.emplace(*services);
        hub->scene.Build([&] { hub->scene.CreateGameObject("Haptics").AddComponent<HapticManager>(); });
        hub->Step();
    }
    void TearDown() override {
        // The hub was built on the services, so it is destroyed before the base fixture is torn
        // down.
        hub.reset();
        TempDataFolder::TearDown();
    }
    engine::Scene& scene() { return hub->scene; }
    int Taps() const { return haptics->PlayedCount(engine::HapticPattern::LightImpact); }

    // Optional, so that construction can wait until SetUp has installed the haptics, and TearDown
    // can choose the moment of destruction.
    std::optional<huck_test::GameHub> hub;
    engine::LocalHaptics* haptics = nullptr;
};

}  // namespace

TEST_F(PanelEffectsTest, ASelfHidingPanelHidesAfterItsGameTimeTapsAndRearmsEveryShowing) {
    engine::GameObject& panel = scene().CreateGameObject("Panel");
    Disabler* disabler = nullptr;
    scene().Build([&] {
        // The panel is switched off before the component is added and `tab` is set, so the first
        // showing finds it fully wired. The single tap counted below also proves that building it
        // caused none.
        panel.SetActive(false);
        disabler = &panel.AddComponent<Disabler>();
        disabler->tab = &panel;
    });
    panel.SetActive(true);
    EXPECT_EQ(Taps(), 1);
    scene().time().timeScale = 0.5f;  // slow motion stretches the 2 s of game time to 4 s
    // At half speed 3.9 s is 1.95 s of game time, just short of the 2 s limit. The next 0.2 s
    // brings it to 2.05 s, and the panel hides.
    hub->runner->StepSeconds(3.9);
    EXPECT_TRUE(panel.activeSelf());
    hub->runner->StepSeconds(0.2);
    EXPECT_FALSE(panel.activeSelf());
    scene().time().timeScale = 1.0f;

    // Shown again and tapped away after 1 s: shown once more, its old timer does not hide it early.
    panel.SetActive(true);
    hub->runner->StepSeconds(1.0);
    disabler->DisableOnTap();
    EXPECT_FALSE(panel.activeSelf());
    // Two showings and one closing tap make three. The hiding by timer at the end of the first
    // showing added nothing.
    EXPECT_EQ(Taps(), 3);
    panel.SetActive(true);
    // The old timer had run 1.0 s when the panel was tapped away. If it were still alive it would
    // reach 2.5 s here and hide the panel. The new one stands at 1.5 s and expires within the next
    // 0.6 s.
    hub->runner->StepSeconds(1.5);
    EXPECT_TRUE(panel.activeSelf());
    hub->runner->StepSeconds(0.6);
    EXPECT_FALSE(panel.activeSelf());

    // With vibration off the panel is felt no more.
    hub->data->SetVibration(false);
    panel.SetActive(true);
    // The fourth tap came from the showing before vibration was switched off; this last showing
    // leaves the count as it was.
    EXPECT_EQ(Taps(), 4);
}

TEST_F(PanelEffectsTest, TheSmileyDrawsAPictureAndACaptionFromItsListsEachShowing) {
    const engine::SpriteShape heart = huck::GameIcons::Of(scene()).heart;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene(), "Canvas");
    engine::Image& image = engine::UiFactory::CreateImage(scene(), "Smile", canvas.transform(), glm::vec4(1));
    engine::Text& text = engine::UiFactory::CreateText(scene(), "Caption", canvas.transform(), "", 60.0f);
    Smile* smile = nullptr;
    scene().Build([&] {
        // Switching the canvas off first lets the lists and targets be filled before a showing
        // draws from them.
        canvas.gameObject().SetActive(false);
        smile = &canvas.gameObject().AddComponent<Smile>();
        smile->smileImage = &image;
        smile->smileText = &text;
        smile->smileSprites = {engine::SpriteShape::Star, heart};
        smile->smileWords = {"NICE!", "GREAT!", "WOW!"};
    });
    std::set<engine::SpriteShape> shapes;
    std::set<std::string> words;
    // Forty showings make a missed entry very unlikely: with even draws, the chance that one of
    // the three words never comes up is about 3 * (2/3)^40, less than one in a million. Comparing
    // whole sets below also catches a value from outside the lists.
    for (int i = 0; i < 40; ++i) {
        canvas.gameObject().SetActive(true);
        shapes.insert(image.shape);
        words.insert(text.text);
        canvas.gameObject().SetActive(false);
    }
    EXPECT_EQ(shapes, (std::set<engine::SpriteShape>{engine::SpriteShape::Star, heart}));
    EXPECT_EQ(words, (std::set<std::string>{"NICE!", "GREAT!", "WOW!"}));
}

TEST_F(PanelEffectsTest, TheDeactivatorSwitchesItsObjectOffOnItsAnimationEvent) {
    engine::GameObject& popup = scene().CreateGameObject("Popup");
    Deactivator* deactivator = nullptr;
    scene().Build([&] { deactivator = &popup.AddComponent<Deactivator>(); });
    EXPECT_TRUE(deactivator->OnAnimationEvent("Deactivate", {}));
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(PanelEffectsTest, TheSpawnerMeasuresIntervalsPlacesRandomDecorationsAndStopsOnlyWhatRuns) {
    PrefabSpawner* spawner = nullptr;
    scene().Build([&] { spawner = &scene().CreateGameObject("Spawner").AddComponent<PrefabSpawner>(); });
    ASSERT_EQ(spawner->gameData.Get(), hub->data);
    spawner->StopPrefabSpawning();  // never started: nothing happens
    EXPECT_FALSE(spawner->IsRunning(spawner->spawnPrefabsCoroutine));

    const std::size_t objects = scene().objectCount();
    spawner->StartPrefabSpawning();
    // The extra 0.05 s keeps the third interval from being missed through frame rounding.
    hub->runner->StepSeconds(3.05);
    EXPECT_EQ(spawner->intervalsElapsed(), 3);
    spawner->StopPrefabSpawning();
    hub->runner->StepSeconds(2.0);
    // Stopping freezes the counter: two more seconds neither advance it nor set it back to zero.
    EXPECT_EQ(spawner->intervalsElapsed(), 3);
    EXPECT_EQ(scene().objectCount(), objects);  // the loop places nothing

    huck_test::LogCapture log;
    // The hub's prefab list is still empty here, so the call has nothing to draw from: it returns
    // null and logs the reason.
    EXPECT_EQ(spawner->SpawnPrefab({}, glm::vec3(0.0f), nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no prefabs"));

    engine::GameObject& parent = scene().CreateGameObject("Decorations");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The parent is both moved and turned so that world and local placement differ. The copy must
    // stand at (1, 2, 3) in the world and keep an identity rotation in spite of the parent's 90
    // degrees.
    parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    hub->data->prefabs = {engine::Template("Balloon", [](engine::GameObject&) {})};
    const engine::Template ignored("Ignored", [](engine::GameObject&) {});
    // The template passed in is not the one copied: the choice comes from the hub's list. That
    // list has a single entry, so the random pick is certain to be Balloon.
    engine::GameObject* copy = spawner->SpawnPrefab(ignored, {1.0f, 2.0f, 3.0f}, &parent.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Balloon");
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-4f);
    // The absolute value is needed because q and -q are the same rotation. An inherited quarter
    // turn would give about 0.71 instead of 1.
    EXPECT_NEAR(glm::abs(glm::dot(copy->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    ASSERT_EQ(hub->data->ActivePrefabs().size(), 1u);
    EXPECT_EQ(hub->data->ActivePrefabs()[0].Get(), copy);
}

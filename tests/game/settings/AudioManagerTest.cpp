/*
 * Gives sound cues directly to the manager in a small scene and reads the outcome from the mixer:
 * the names of the playing clips, the number of voices started, or rendered samples. The fixture
 * sets up a settings hub and a listener first, then the manager, and fills its clips with constant
 * tones. Cues act at once, so many checks need no frame; the runner is stepped where game time
 * must pass or a changed setting must be noticed without a cue.
 */
#include "game/settings/AudioManager.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "game/settings/AudioListener.hpp"
#include "game/settings/SoundContent.hpp"
#include "game/data/SoundSetting.hpp"
#include "support/AudioChecks.hpp"

namespace {

using huck::AudioManager;
using huck_test::AllZero;
using huck_test::ConstantClip;
using huck_test::PlayingNames;
using huck_test::RenderSamples;

// Being a component lets the manager find it in the scene, and the plain field lets a test flip
// the setting without a saved record.
struct Hub final : engine::Component, huck::SoundSetting {
    bool sound = true;
    bool Sound() const override { return sound; }
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub = &scene.CreateGameObject("GameData").AddComponent<Hub>();
        camera = &scene.CreateGameObject("Camera");
        camera->AddComponent<huck::AudioListener>();
        // Added last, so that the hub and the listener already exist when it looks for them.
        audio = &scene.CreateGameObject("AudioManager").AddComponent<AudioManager>();
        // A constant level is non-zero at every sample, so silence in a render means that no clip
        // was mixed.
        const auto clip = [](const char* name) { return ConstantClip(name, 44100 * 2, 0.3f); };
        audio->tap = clip("tap");
        audio->gameOver = clip("game_over");
        audio->levelPassed1 = clip("level_passed_1");
        audio->levelPassed2 = clip("level_passed_2");
        audio->frisbeeThrow = clip("throw");
        audio->frisbeeCatch = clip("catch");
        audio->riskyPass = clip("risky_pass");
        audio->feverStart = clip("fever_start");
        audio->hammerThrow = clip("hammer_throw");
        audio->cheer = clip("cheer");
        audio->rouletteTick = clip("roulette_tick");
        audio->coin = clip("coin");
        // With a single burst in the list, the name the cue plays is known in advance.
        audio->fireworks = {clip("fireworks_1")};
    }
    engine::Mixer& mixer() { return scene.GetSystem<engine::AudioSystem>().mixer(); }

    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    Hub* hub = nullptr;
    engine::GameObject* camera = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, FindsItsPartnersAndEachCuePlaysItsClips) {
    EXPECT_EQ(audio->gameData.Get(), hub);
    EXPECT_EQ(audio->audioListenerTransform.Get(), &camera->transform());
    struct Cue {
        std::function<void()> give;
        std::vector<std::string> clips;
    };
    const Cue cues[] = {
        {[&] { audio->Tap(); }, {"tap"}},
        {[&] { audio->GameOver(); }, {"game_over"}},
        {[&] { audio->LevelPassed(); }, {"level_passed_1", "level_passed_2"}},
        {[&] { audio->FrisbeeThrow(); }, {"throw"}},
        {[&] { audio->FrisbeeCatch(); }, {"catch"}},
        {[&] { audio->RiskyPass(); }, {"risky_pass"}},
        {[&] { audio->FeverStart(); }, {"fever_start"}},
        {[&] { audio->HammerThrow(); }, {"hammer_throw"}},
        {[&] { audio->Cheer(); }, {"cheer"}},
        {[&] { audio->RouletteTick(); }, {"roulette_tick"}},
        {[&] { audio->Coin(); }, {"coin"}},
        {[&] { audio->Fireworks(); }, {"fireworks_1"}},
    };
    for (const Cue& cue : cues) {
        // The clips are long enough to be still playing at the next cue, whose list would then
        // hold names from earlier rows.
        mixer().StopAll();
        cue.give();
        EXPECT_EQ(PlayingNames(mixer()), cue.clips) << cue.clips.front();
    }
}

TEST_F(AudioManagerTest, FireworksBurstWithTheShellsInGameTime) {
    audio->Fireworks();
    EXPECT_EQ(mixer().voicesStarted(), 1u);
    // At half speed the checks fall at 0.65, 0.75 and 1.35 game seconds, so the second shell
    // bursts between the first two and the third before the last.
    scene.time().timeScale = 0.5f;
    runner.StepSeconds(1.3);  // 0.65 game seconds
    EXPECT_EQ(mixer().voicesStarted(), 1u) << "slow motion holds the next shell back";
    runner.StepSeconds(0.2);
    EXPECT_EQ(mixer().voicesStarted(), 2u);
    runner.StepSeconds(1.2);
    EXPECT_EQ(mixer().voicesStarted(), 3u);
    runner.StepSeconds(3.0);
    EXPECT_EQ(mixer().voicesStarted(), 3u) << "three shells, then quiet";
}

TEST_F(AudioManagerTest, WithSoundOffTheMixIsSilentAndSwitchingOnIsHeardFromTheNextCue) {
    hub->sound = false;
    // The setting is off for a whole frame before any cue is given.
    runner.Step();
    audio->Tap();
    audio->LevelPassed();
    audio->Cheer();
    audio->Fireworks();
    EXPECT_TRUE(AllZero(RenderSamples(mixer(), 44100)));

    hub->sound = true;  // as the switch's handler flips it; its tap comes next, in the same frame
    EXPECT_TRUE(AllZero(RenderSamples(mixer(), 1024))) << "no cue given while off comes back";
    // No frame runs between the flip and this tap, so the cue itself has to act on the new
    // setting.
    audio->Tap();
    EXPECT_GT(huck_test::PeakOf(RenderSamples(mixer(), 1024)), 1000);

    // Off in the middle of a cue: silent from the same frame on.
    audio->Cheer();
    hub->sound = false;
    // Here no cue follows the flip; the frame alone must stop the voice that is playing.
    runner.Step();
    EXPECT_EQ(mixer().activeVoices(), 0);
    EXPECT_TRUE(AllZero(RenderSamples(mixer(), 4096)));
}

TEST_F(AudioManagerTest, WithoutClipsOrADataHubTheCuesPlayNothing) {
    // The hub is present with sound on, so only the unset clips can keep this manager quiet.
    AudioManager& bare = scene.CreateGameObject("Bare").AddComponent<AudioManager>();
    bare.Tap();
    bare.Fireworks();
    bare.LevelPassed();
    EXPECT_EQ(mixer().voicesStarted(), 0u);

    // The reverse case: a clip is set, but there is no hub to ask, which must count as sound off.
    engine::Scene empty;
    AudioManager& alone = empty.CreateGameObject("AudioManager").AddComponent<AudioManager>();
    alone.tap = ConstantClip("tap", 100);
    alone.Tap();
    EXPECT_FALSE(alone.SoundOn());
    EXPECT_EQ(empty.GetSystem<engine::AudioSystem>().mixer().voicesStarted(), 0u);
}

}  // namespace

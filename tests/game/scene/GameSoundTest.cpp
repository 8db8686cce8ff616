// The game's sound cues at their moments, through the game scene as it is built, played by the bot
// through the finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Stickman.hpp"
#include "support/AudioChecks.hpp"
#include "support/GameSceneFixture.hpp"
#include "support/TempDataFolder.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;
using huck_test::HasName;
using huck_test::Joined;

// Notes, after each frame's animations, the moments of play as the game state shows them, with the
// clips the mixer is playing at that moment and where the frame's sound starts in the mix.
class Ear final : public engine::Component {
public:
    // The mix position and the playing clips are captured together, so checks made after the run
    // can match a moment to both the recording and the mixer.
    struct Moment {
        std::string what;  // "release", "catch", "passed", "lost"
        std::uint64_t sample;
        std::vector<std::string> playing;
    };
    std::vector<Moment> moments;

    void Awake() override { data = FindObjectOfType<GameData>(); }
    // Each moment is an edge between the state stored last frame and the state now. The stored
    // values are refreshed at the end, so a change is noted once, in the first frame that shows
    // it.
    void LateUpdate() override {
        auto& audio = scene().GetSystem<engine::AudioSystem>();
        const auto note = [&](const char* what) {
            moments.push_back({what, audio.samplesMixed(), huck_test::PlayingNames(audio.mixer())});
        };
        // Having no current frisbee counts as not thrown, so the next thrown disc gives a fresh
        // release.
        const bool thrown = data->CurrentFrisbee && data->CurrentFrisbee->isThrowed;
        if (thrown && !wasThrown) note("release");
        // A zone advance becomes a catch while play goes on and a pass once the level is finished.
        if (data->CurrentZoneIndex > zone && data->isPlaying) note("catch");
        if (data->CurrentZoneIndex > zone && data->isFinish()) note("passed");
        // Play that stops without a finish is a loss; the finish check keeps a passed level from
        // being noted as lost too.
        if (wasPlaying && !data->isPlaying && !data->isFinish()) note("lost");
        wasThrown = thrown;
        zone = data->CurrentZoneIndex;
        wasPlaying = data->isPlaying;
    }

private:
    engine::Ref<GameData> data;
    bool wasThrown = false;
    // Starts above any real index so that the first frame cannot look like an advance; LateUpdate
    // then stores the true zone.
    int zone = 1 << 30;
    bool wasPlaying = false;
};

class GameSoundTest : public huck_test::TempDataFolder {
protected:
    // Plays level 1 with the bot, recording the mix; the recording's samples.
    std::vector<std::int16_t> PlayLevelOne(GameSceneRun& run, Ear*& ear) {
        engine::WavRecorder recorder;
        std::string error;
        EXPECT_TRUE(recorder.Open(root + "/mix.wav", engine::Mixer::SAMPLE_RATE, error)) << error;
        auto& audio = run.scene.GetSystem<engine::AudioSystem>();
        // The tests use samplesMixed() values as indexes into this recording, so the recorder has
        // to be in place before any sound is mixed.
        audio.SetRecorder(&recorder);
        // The scene owns the component; the caller's pointer is good only as long as the run's
        // scene lives.
        ear = &run.scene.CreateGameObject("Ear").AddComponent<Ear>();
        AutoplayRun autoplay(run.scene, *run.runner, 7);
        const auto results = autoplay.Play(1);
        EXPECT_TRUE(!results.empty() && results[0].passed);
        run.StepSeconds(3.0);  // the celebration
        // The audio system holds a pointer to a local recorder, so it is detached before the file
        // is closed and the recorder goes out of scope.
        audio.SetRecorder(nullptr);
        EXPECT_TRUE(recorder.Close());
        engine::WavData wav;
        EXPECT_TRUE(engine::ReadWav(root + "/mix.wav", wav, error)) << error;
        return wav.samples;
    }
};

TEST_F(GameSoundTest, ThrowsCatchesAndThePassedLevelAreHeardAtTheirMoments) {
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    Ear* ear = nullptr;
    const std::vector<std::int16_t> mix = PlayLevelOne(run, ear);
    ASSERT_FALSE(mix.empty());

    int releases = 0, catches = 0, passed = 0;
    for (const Ear::Moment& m : ear->moments) {
        // At 44100 samples a second, 44.1 samples make one millisecond: sample 88200 reads as 2000
        // ms.
        const std::string where = m.what + " at " + std::to_string(static_cast<double>(m.sample) / 44.1) + " ms";
        if (m.what == "release") {
            ++releases;
            EXPECT_TRUE(HasName(m.playing, "throw") || HasName(m.playing, "hammer_throw")) << where << ": " << Joined(m.playing);
        } else if (m.what == "catch" || m.what == "passed") {
            // The passing throw must also sound like a catch, but the comparison adds 0 for it, so
            // it counts only under passed.
            catches += m.what == "catch";
            EXPECT_TRUE(HasName(m.playing, "catch")) << where << ": " << Joined(m.playing);
        }
        if (m.what == "passed") {
            ++passed;
            for (const char* clip : {"level_passed_1", "level_passed_2", "cheer"})
                EXPECT_TRUE(HasName(m.playing, clip)) << where << ": " << clip << " not in " << Joined(m.playing);
            EXPECT_TRUE(huck_test::HasNameStartingWith(m.playing, "fireworks_")) << where << ": " << Joined(m.playing);
        }
        // The loud moment is in the mix where the frame's sound starts (a whoosh swells over its
        // first 0.2 s, a catch is loud at once).
        const std::size_t window = m.what == "release" ? 44100 / 4 : 44100 / 30;
        EXPECT_GT(huck_test::PeakOf(mix, m.sample, m.sample + window), 3000) << where;
    }
    // The bounds fit together: four throws that end in a catch and a fifth that passes the level.
    EXPECT_GE(releases, 5);
    EXPECT_GE(catches, 4);
    EXPECT_EQ(passed, 1);
    // Without moments the range is empty, and front() is not called on an empty vector.
    const std::uint64_t firstRelease = ear->moments.empty() ? 0 : ear->moments.front().sample;
    EXPECT_EQ(huck_test::PeakOf(mix, 0, firstRelease), 0) << "nothing sounds before the first throw";
}

TEST_F(GameSoundTest, WithTheSavedSoundSwitchOffALevelIsDigitalSilence) {
    // The record is written before the run is built, because the scene is to start with the switch
    // already off.
    GameSceneRun::SaveRecord(*services, [](UserData& u) { u.sound = false; });
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    Ear* ear = nullptr;
    const std::vector<std::int16_t> mix = PlayLevelOne(run, ear);
    // An empty recording would also count as all zero, so more than five seconds of samples are
    // required first.
    EXPECT_GT(mix.size(), 44100u * 5);
    EXPECT_TRUE(huck_test::AllZero(mix));
    // Ten is the least an audible run has to give: five releases, four catches and one pass.
    EXPECT_GE(ear->moments.size(), 10u) << "the level was played all the same";
}

TEST_F(GameSoundTest, ALostDiscPlaysTheSting) {
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    run.Start();
    const glm::vec3 thrower = run.data->CurrentStickman()->transform().position();
    run.scene.Build([&] {
        engine::GameObject& wall = run.scene.CreateGameObject("Wall");
        wall.tag = GameData::ObstacleTag;
        // The wall stands 2.5 units in front of the thrower and is far wider than the throw can
        // stray, so the first disc is stopped.
        wall.transform().SetPosition(thrower + glm::vec3(0.0f, 2.0f, 2.5f));
        wall.AddComponent<engine::BoxCollider>().size = {80.0f, 6.0f, 0.6f};
    });
    Ear& ear = run.scene.CreateGameObject("Ear").AddComponent<Ear>();
    AutoplayBot& bot = AutoplayBot::AddTo(run.scene, 5);
    // Equal bounds leave no spread in the thinking time, and the two zeros below remove the other
    // waits, so the throw comes early in the 20 s limit.
    bot.thinkSecondsMin = bot.thinkSecondsMax = 0.05f;
    bot.waitForOpeningSeconds = 0.0f;
    bot.maxAimSeconds = 0.0f;
    run.StepUntil([&] { return !run.data->isPlaying; }, 20.0, "the disc never hit the wall");
    // One more frame makes sure the Ear has had a LateUpdate with play stopped.
    run.Step();
    const auto lost = std::find_if(ear.moments.begin(), ear.moments.end(), [](const Ear::Moment& m) { return m.what == "lost"; });
    // This must be an assert, since the iterator is dereferenced next.
    ASSERT_NE(lost, ear.moments.end());
    EXPECT_TRUE(HasName(lost->playing, "game_over")) << Joined(lost->playing);
}

TEST_F(GameSoundTest, AMissingOrDamagedClipStopsTheBuildNamingTheFile) {
    const std::filesystem::path assets = std::filesystem::path(root) / "assets";
    // The test damages a private copy in the temporary folder, leaving the real assets as they
    // are.
    std::filesystem::copy(HUCK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "sounds" / "coin.wav");
    // Truncating leaves just the four bytes that open a WAV header, so the file opens but cannot
    // be parsed, unlike the removed one.
    std::ofstream(assets / "sounds" / "cheer.wav", std::ios::trunc) << "RIFF";
    engine::Scene scene;
    services->Attach(scene);
    std::vector<std::string> errors;
    EXPECT_FALSE(BuildGameScene(scene, assets.string(), &errors));
    // File and reason must stand in the same message; two unrelated errors cannot satisfy the
    // check between them.
    const auto reported = [&](const std::string& file, const std::string& what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(file) != std::string::npos && e.find(what) != std::string::npos;
        });
    };
    // Both files have to be reported, so the build may not stop at the first bad clip.
    EXPECT_TRUE(reported("sounds/coin.wav", "cannot open")) << Joined(errors);
    EXPECT_TRUE(reported("sounds/cheer.wav", "not a WAV")) << Joined(errors);
    // A failed build must leave the scene empty, not half filled.
    EXPECT_EQ(scene.objectCount(), 0u);
}

}  // namespace
}  // namespace huck

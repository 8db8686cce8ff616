/*
 * Plays clips of constant level on a Mixer and checks the rendered samples, the voices still
 * playing and the ids that Play returns. Constant clips make the expected output simple
 * arithmetic, and their lengths show exactly when a voice ends. The tests cover summing, muting,
 * the voice limit, pitch under slow motion and skipping without rendering.
 */
#include "engine/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/AudioChecks.hpp"

namespace {

using engine::AudioClock;
using engine::Mixer;
using huck_test::AllZero;
using huck_test::ConstantClip;
using huck_test::PlayingNames;
using huck_test::RenderSamples;

TEST(MixerTest, VoicesAddUpAtTheirGainsAndTheSumIsClippedNotWrapped) {
    Mixer mixer;
    // Set explicitly so that the expected samples depend only on the clip levels and voice gains.
    mixer.masterGain = 1.0f;
    mixer.Play(ConstantClip("a", 1000, 0.25f), {0.5f});
    mixer.Play(ConstantClip("b", 500, 0.5f), {0.5f});
    const auto out = RenderSamples(mixer, 1000);
    // 0.25 * 0.5 + 0.5 * 0.5 = 0.375 while both voices sound; after sample 500 only 0.125 is left.
    EXPECT_EQ(out[0], std::lround(0.375 * 32767));
    EXPECT_EQ(out[700], std::lround(0.125 * 32767)) << "b has ended, a goes on";
    EXPECT_EQ(mixer.activeVoices(), 0);

    for (int i = 0; i < 4; ++i) mixer.Play(ConstantClip("loud", 100, 0.9f));
    // Four voices at 0.9 add up to far more than full scale, and a wrapped sum would not give the
    // largest positive sample.
    EXPECT_EQ(RenderSamples(mixer, 1)[0], 32767);
}

TEST(MixerTest, MutedTheOutputIsDigitalSilenceAndTheFirstCueAfterUnmutingIsHeard) {
    Mixer mixer;
    const auto clip = ConstantClip("long", 44100);
    mixer.SetMuted(true);
    // An id of 0 means that no voice was started.
    EXPECT_EQ(mixer.Play(clip), 0u) << "nothing starts while muted";
    EXPECT_TRUE(AllZero(RenderSamples(mixer, 4096)));

    mixer.SetMuted(false);
    EXPECT_TRUE(AllZero(RenderSamples(mixer, 512))) << "nothing given while muted comes back";
    EXPECT_NE(mixer.Play(clip), 0u);
    EXPECT_GT(huck_test::PeakOf(RenderSamples(mixer, 512)), 10000);

    // Muting in the middle of a voice: a fade of a few milliseconds, then exact zeros.
    mixer.SetMuted(true);
    const auto fading = RenderSamples(mixer, Mixer::MUTE_FADE_SAMPLES + 1024);
    EXPECT_GT(fading[0], 0);
    EXPECT_LT(std::abs(fading[Mixer::MUTE_FADE_SAMPLES / 2]), std::abs(fading[0]));
    EXPECT_TRUE(AllZero({fading.begin() + Mixer::MUTE_FADE_SAMPLES, fading.end()}));
    // Only a small part of the one-second clip has been played, so the voice was ended by muting
    // and did not run out.
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(MixerTest, VoicesBeyondTheLimitDropTheOldest) {
    Mixer mixer(Mixer::SAMPLE_RATE, 4);
    for (int i = 0; i < 7; ++i) mixer.Play(ConstantClip("v" + std::to_string(i), 1000, 0.01f));
    EXPECT_EQ(mixer.activeVoices(), 4);
    EXPECT_EQ(mixer.voicesDropped(), 3u);
    // Seven voices for four places: v0, v1 and v2 give way, and the rest keep their starting
    // order.
    EXPECT_EQ(PlayingNames(mixer), (std::vector<std::string>{"v3", "v4", "v5", "v6"}));
    RenderSamples(mixer, 2000);
    EXPECT_EQ(mixer.activeVoices(), 0);

    // Hundreds of cues in one frame: the mixer keeps the newest and mixes on.
    for (int i = 0; i < 500; ++i) mixer.Play(ConstantClip("burst", 10 + i, 0.5f));
    EXPECT_EQ(mixer.activeVoices(), 4);
    // The four voices kept are at most 509 samples long, so this render outlasts them.
    RenderSamples(mixer, 1000);
    EXPECT_EQ(mixer.Play(nullptr), 0u);
    EXPECT_EQ(mixer.Play(ConstantClip("empty", 0)), 0u);
}

TEST(MixerTest, GameTimeVoicesArePitchedDownBySlowMotionRealTimeVoicesAreNot) {
    struct Case {
        float timeScale;
        AudioClock clock;
        float pitch;
        // Length divided by effective pitch: at 0.8 the clip lasts 1000 / 0.8 = 1250 samples, and
        // at pitch 2 it lasts 500. With time stopped, the pitch is held at MIN_GAME_PITCH, so the
        // voice still ends.
        std::size_t lastsSamples;  // how long a 1000-sample clip plays
    };
    const Case cases[] = {
        {1.0f, AudioClock::Game, 1.0f, 1000},
        {0.03f, AudioClock::Real, 1.0f, 1000},
        {0.0f, AudioClock::Game, 1.0f, static_cast<std::size_t>(1000 / Mixer::MIN_GAME_PITCH)},
        {0.5f, AudioClock::Game, 1.0f, static_cast<std::size_t>(1000 / 0.8f)},
        {1.0f, AudioClock::Real, 2.0f, 500},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.SetTimeScale(c.timeScale);
        const auto id = mixer.Play(ConstantClip("c", 1000), {1.0f, c.pitch, c.clock});
        // Stops three samples short of the expected end, then goes three past it, which leaves
        // room for rounding of the fractional playing position.
        RenderSamples(mixer, c.lastsSamples - 3);
        EXPECT_TRUE(mixer.IsPlaying(id)) << c.timeScale << " " << c.pitch;
        RenderSamples(mixer, 6);
        EXPECT_FALSE(mixer.IsPlaying(id)) << c.timeScale << " " << c.pitch;
    }
}

// Two mixers get the same voices; one renders 1000 samples and the other skips them. By then b,
// 900 samples long, must have ended in both, and a must have moved on at its slowed pitch.
TEST(MixerTest, SkippingMovesTheVoicesOnAsRenderingWould) {
    Mixer rendered, skipped;
    for (Mixer* m : {&rendered, &skipped}) {
        m->SetTimeScale(0.2f);
        m->Play(ConstantClip("a", 3000), {1.0f, 1.0f, AudioClock::Game});
        m->Play(ConstantClip("b", 900));
    }
    RenderSamples(rendered, 1000);
    skipped.Skip(1000);
    EXPECT_EQ(PlayingNames(rendered), PlayingNames(skipped));
    const auto sounding = [](const std::vector<std::int16_t>& s) { return std::count_if(s.begin(), s.end(), [](std::int16_t x) { return x != 0; }); };
    // Counting the nonzero samples measures how much of the voice remains; a difference of one
    // allows for rounding.
    EXPECT_LE(std::abs(sounding(RenderSamples(rendered, 4000)) - sounding(RenderSamples(skipped, 4000))), 1);
}

}  // namespace

/*
 * Steps a scene with an AudioSystem and checks how many samples are mixed per frame and where a
 * cue lands among them. Without a device the count follows the real length of the frame, and the
 * result is read back from a recorded WAV file. With a device attached, the device's own demand
 * sets the count.
 */
#include "engine/audio/AudioSystem.hpp"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "support/AudioChecks.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using AudioSystemTest = huck_test::TempDataFolder;

// A device that takes a fixed number of samples per frame, as a real one paces by its own clock.
class FixedRateOutput final : public engine::AudioOutput {
public:
    // Deliberately differs from the 735 samples that a frame of 1/60 s lasts at 44100 Hz, so the
    // two ways of pacing cannot be confused.
    std::size_t perFrame = 512;
    std::vector<std::int16_t> received;
    int sampleRate() const override { return engine::Mixer::SAMPLE_RATE; }
    std::size_t SamplesWanted() override { return perFrame; }
    void Submit(const std::int16_t* samples, std::size_t count) override {
        received.insert(received.end(), samples, samples + count);
    }
};

// Thirty silent frames of 735 samples put the cue at sample 22050, and its 100 samples end at
// 22150.
TEST_F(AudioSystemTest, WithoutADeviceTheRecordingFollowsTheFramesRealTimeSampleForSample) {
    engine::WavRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(root + "/run.wav", engine::Mixer::SAMPLE_RATE, error));
    engine::Scene scene;
    auto& audio = scene.GetSystem<engine::AudioSystem>();
    audio.SetRecorder(&recorder);
    engine::HeadlessRunner runner(scene);
    scene.time().timeScale = 0.03f;  // slow motion does not slow the recording
    runner.Step(30);
    audio.mixer().Play(huck_test::ConstantClip("cue", 100));
    runner.Step(30);
    // The recording is closed before it is read back, so the file is complete.
    EXPECT_TRUE(recorder.Close());

    engine::WavData wav;
    ASSERT_TRUE(engine::ReadWav(root + "/run.wav", wav, error)) << error;
    ASSERT_EQ(wav.samples.size(), 44100u) << "sixty frames of 1/60 s";
    EXPECT_EQ(huck_test::PeakOf(wav.samples, 0, 22050), 0);
    EXPECT_GT(huck_test::PeakOf(wav.samples, 22050, 22150), 10000) << "the cue starts with its frame's samples";
    EXPECT_EQ(huck_test::PeakOf(wav.samples, 22150), 0);
}

// Three frames request 3 * 512 = 1536 samples. The 700-sample cue crosses the first block
// boundary, so it must continue in the second block without a gap.
TEST_F(AudioSystemTest, WithADeviceItsPaceDecidesHowMuchIsMixed) {
    FixedRateOutput device;
    engine::Scene scene;
    auto& audio = scene.GetSystem<engine::AudioSystem>();
    audio.SetOutput(&device);
    engine::HeadlessRunner runner(scene);
    audio.mixer().Play(huck_test::ConstantClip("cue", 700));
    runner.Step(3);
    EXPECT_EQ(device.received.size(), 3 * device.perFrame);
    EXPECT_GT(huck_test::PeakOf(device.received, 0, 700), 10000);
    EXPECT_EQ(huck_test::PeakOf(device.received, 700), 0);
    audio.SetOutput(nullptr);
}

}  // namespace

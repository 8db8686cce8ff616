#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/core/SceneSystem.hpp"

namespace engine {

class AudioOutput;
class WavRecorder;

// The scene's sound: one mixer, fed to a device when the runner gives one and to a recording when
// asked. At the end of each frame it tells the mixer the time scale and mixes:
//   - with a device, as much as the device can take (its clock paces the sound);
//   - without one, the frame's real time worth of samples, so a headless run's recording follows the
//     simulated clock sample for sample.
// With neither, the voices only move on. The device and the recorder belong to the runner and must
// outlive the scene, or be unset first.
class AudioSystem final : public SceneSystem {
public:
    explicit AudioSystem(Scene& scene);

    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

    void SetOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }
    void SetRecorder(WavRecorder* recorder) { recorder_ = recorder; }

    void OnEndOfFrame() override;

    std::uint64_t samplesMixed() const { return samplesMixed_; }

private:
    void Mix(std::size_t count);

    Mixer mixer_;
    AudioOutput* output_ = nullptr;
    WavRecorder* recorder_ = nullptr;
    std::vector<std::int16_t> buffer_;
    double pendingSamples_ = 0.0;  // the fraction of a sample the frame times have not yet filled
    std::uint64_t samplesMixed_ = 0;
};

}  // namespace engine

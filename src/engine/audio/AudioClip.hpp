#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as the mixer plays it: mono samples in [-1, 1] at their own sample rate.
struct AudioClip {
    std::string name;  // the file's stem ("tap" for tap.wav)
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Reads a clip from a WAV file (PCM, 16 bit, mono or stereo, 8 to 96 kHz; stereo is mixed down).
// A missing, truncated or unsupported file gives null and an error that names the file.
AudioClipRef LoadWavClip(const std::string& path, std::string& error);

}  // namespace engine

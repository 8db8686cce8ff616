/*
 * Turns the interleaved 16-bit samples that ReadWav delivers into a mono float clip, passing its
 * failure on as null.
 */
#include "engine/audio/AudioClip.hpp"

#include <filesystem>

#include "engine/audio/WavFile.hpp"

namespace engine {

AudioClipRef LoadWavClip(const std::string& path, std::string& error) {
    WavData wav;
    if (!ReadWav(path, wav, error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->sampleRate = wav.sampleRate;
    // A frame is one sample per channel; the integer division drops an incomplete last frame.
    const std::size_t frames = wav.samples.size() / static_cast<std::size_t>(wav.channels);
    clip->samples.resize(frames);
    // Maps -32768 to exactly -1.
    constexpr float SCALE = 1.0f / 32768.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < wav.channels; ++c)
            sum += static_cast<float>(wav.samples[i * static_cast<std::size_t>(wav.channels) + static_cast<std::size_t>(c)]);
        // Averaging keeps the range: stereo 16384 and 0 give 0.25.
        clip->samples[i] = sum * SCALE / static_cast<float>(wav.channels);
    }
    return clip;
}

}  // namespace engine

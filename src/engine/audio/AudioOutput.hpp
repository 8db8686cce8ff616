#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// A sound device that plays mono 16-bit PCM as it is handed over. The audio system asks how much it
// can take each frame and mixes exactly that, so the device's own clock paces the mixing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;
    // Samples the device can take now without blocking (a multiple of its buffer size).
    virtual std::size_t SamplesWanted() = 0;
    // Takes `count` samples (at most what SamplesWanted gave).
    virtual void Submit(const std::int16_t* samples, std::size_t count) = 0;
};

}  // namespace engine

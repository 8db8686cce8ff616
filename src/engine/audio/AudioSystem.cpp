/*
 * Advances the mixer once per frame by a sample count taken from the device or from unscaled frame
 * time. The mixer gets the time scale first, so it applies to the samples of this same frame.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

namespace {
constexpr std::size_t BUFFER_SAMPLES = 4096;
}

AudioSystem::AudioSystem(Scene& scene) : SceneSystem(scene), buffer_(BUFFER_SAMPLES) {}

void AudioSystem::OnEndOfFrame() {
    mixer_.SetTimeScale(scene().time().timeScale);
    if (output_) {
        Mix(output_->SamplesWanted());
        return;
    }
    // Carries the fraction over so rounding never accumulates: at 735.5 samples a frame, the
    // counts alternate between 735 and 736.
    pendingSamples_ += static_cast<double>(scene().time().unscaledDeltaTime) * mixer_.sampleRate();
    const double whole = std::floor(pendingSamples_);
    pendingSamples_ -= whole;
    const auto count = static_cast<std::size_t>(whole);
    if (recorder_) {
        Mix(count);
    } else {
        mixer_.Skip(count);
        samplesMixed_ += count;
    }
}

void AudioSystem::Mix(std::size_t count) {
    while (count > 0) {
        // Splits large requests to fit the buffer: 10000 becomes 4096, 4096 and 1808.
        const std::size_t n = std::min(count, buffer_.size());
        mixer_.Render(buffer_.data(), n);
        if (output_) output_->Submit(buffer_.data(), n);
        if (recorder_) recorder_->Append(buffer_.data(), n);
        samplesMixed_ += n;
        count -= n;
    }
}

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace huck {

class AudioManager;

// The game's sound clips, read from the assets' sounds folder (one WAV file per clip) and checked
// before the scene is built.
struct SoundContent {
    static constexpr const char* FOLDER = "sounds";
    static constexpr int FIREWORKS_CLIPS = 3;  // fireworks_1.wav ...

    // Every clip; null with one error per missing or unusable file (naming it).
    static std::optional<SoundContent> Load(const std::string& assetsDirectory, std::vector<std::string>& errors);
    void ApplyTo(AudioManager& audio) const;

    std::vector<engine::AudioClipRef> fireworks;
    engine::AudioClipRef tap, gameOver, levelPassed1, levelPassed2, frisbeeThrow, frisbeeCatch, riskyPass,
        feverStart, hammerThrow, cheer, rouletteTick, coin;
};

}  // namespace huck

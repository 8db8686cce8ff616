#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Which clock a voice follows. A real-time voice plays at its own pitch whatever the time scale; a
// game-time voice is pitched down (and so slowed) while the game runs in slow motion.
enum class AudioClock { Real, Game };

struct VoiceSettings {
    float gain = 1.0f;   // linear
    float pitch = 1.0f;  // playback rate; 2 is an octave up
    AudioClock clock = AudioClock::Real;
};

// Mixes a fixed number of voices into mono 16-bit PCM. Plain arithmetic with no device and no clock
// of its own: the same calls give the same samples, which is what recordings and tests rely on.
// Nothing here allocates once constructed.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int DEFAULT_VOICES = 16;
    // A game-time voice's rate at time scale 0; it reaches 1 at time scale 1. The slow-motion scales
    // of the game (a few hundredths) would drop a voice to a rumble, so the fall is bounded.
    static constexpr float MIN_GAME_PITCH = 0.6f;
    // Muting fades the playing voices over this many samples (about 3 ms): at once, without a click.
    static constexpr int MUTE_FADE_SAMPLES = 128;

    explicit Mixer(int sampleRate = SAMPLE_RATE, int maxVoices = DEFAULT_VOICES);

    // Starts a voice and returns its id (never 0). With every voice busy the oldest one stops to make
    // room. While muted, or for an empty clip, nothing starts and the result is 0.
    std::uint64_t Play(const AudioClipRef& clip, const VoiceSettings& settings = {});
    void Stop(std::uint64_t voiceId);
    void StopAll();

    // Muted: the voices fade out at once and no new one starts; the output is exact zeros.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }
    // The game's time scale, for game-time voices.
    void SetTimeScale(float timeScale);
    float GameTimePitch() const { return gameTimePitch_; }

    float masterGain = 0.8f;

    // Mixes the next `count` samples into `out`.
    void Render(std::int16_t* out, std::size_t count);
    // Moves the voices on by `count` samples without mixing them (nobody is listening).
    void Skip(std::size_t count);

    int sampleRate() const { return sampleRate_; }
    int maxVoices() const { return static_cast<int>(voices_.size()); }
    int activeVoices() const;
    bool IsPlaying(std::uint64_t voiceId) const;
    // The clip of each playing voice, oldest first; `out` is cleared first.
    void PlayingClips(std::vector<const AudioClip*>& out) const;
    std::uint64_t voicesStarted() const { return nextId_ - 1; }
    std::uint64_t voicesDropped() const { return dropped_; }

private:
    struct Voice {
        AudioClipRef clip;
        std::uint64_t id = 0;  // 0: free
        double position = 0.0;  // in clip samples
        double step = 1.0;      // clip samples per output sample at pitch 1
        float gain = 1.0f;
        float pitch = 1.0f;
        AudioClock clock = AudioClock::Real;
        int fadeLeft = -1;  // samples left of a fade-out; -1: none
    };

    static constexpr std::size_t BLOCK = 512;

    void MixBlock(float* mix, std::size_t count);

    int sampleRate_;
    std::vector<Voice> voices_;
    std::vector<float> mix_;
    std::uint64_t nextId_ = 1;
    std::uint64_t dropped_ = 0;
    bool muted_ = false;
    float gameTimePitch_ = 1.0f;
};

}  // namespace engine

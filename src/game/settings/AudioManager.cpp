/*
 * Plays the game's sound cues through the scene's mixer. Each public cue passes its clip, gain,
 * clock and, for some, a pitch spread to Play, which brings the mute in line with the player's
 * switch first. Awake must have run before a cue can sound. Fireworks also starts a routine that
 * plays the later bursts.
 */
#include "game/settings/AudioManager.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/SoundSetting.hpp"
#include "game/settings/AudioListener.hpp"

namespace huck {

using engine::AudioClock;

void AudioManager::Awake() {
    // The setting is found by its own type and cast to Component so that a Ref can follow it;
    // SoundOn casts it back.
    gameData = dynamic_cast<engine::Component*>(FindObjectOfType<SoundSetting>());
    if (auto* listener = FindObjectOfType<AudioListener>()) audioListenerTransform = &listener->transform();
    audio_ = &scene().GetSystem<engine::AudioSystem>();
    audio_->mixer().SetMuted(!SoundOn());
}

void AudioManager::Update() { audio_->mixer().SetMuted(!SoundOn()); }

bool AudioManager::SoundOn() const {
    const auto* setting = dynamic_cast<const SoundSetting*>(gameData.Get());
    // With no data hub, or once it is gone, the sound counts as off.
    return setting && setting->Sound();
}

float AudioManager::Unit() {
    // A linear congruential step; the unsigned arithmetic wraps at 32 bits by design.
    variation_ = variation_ * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(variation_ >> 8) / static_cast<float>(1u << 24);  // [0, 1)
}

void AudioManager::Play(const engine::AudioClipRef& clip, float gain, AudioClock clock, float pitchSpread) {
    if (!audio_) return;
    engine::Mixer& mixer = audio_->mixer();
    // The switch may have changed this very frame (its own button taps right after flipping it).
    mixer.SetMuted(!SoundOn());
    // Maps [0, 1) to [-1, 1): a spread of 0.08 gives pitches from 0.92 to just under 1.08.
    const float pitch = pitchSpread > 0.0f ? 1.0f + pitchSpread * (2.0f * Unit() - 1.0f) : 1.0f;
    mixer.Play(clip, {gain, pitch, clock});
}

// Gains balance the clips (each is normalised to the same peak) against each other.
void AudioManager::Tap() { Play(tap, 0.55f, AudioClock::Real); }
void AudioManager::GameOver() { Play(gameOver, 0.8f, AudioClock::Real); }
void AudioManager::Fireworks() {
    // FireworksBurst relies on this check: size() - 1 would wrap around on an empty list.
    if (fireworks.empty()) return;
    // A new show drops the bursts still due from the previous one.
    StopRoutine(fireworksRoutine);
    FireworksBurst();
    fireworksRoutine = StartRoutine(FireworksCoroutine());
}
void AudioManager::FireworksBurst() {
    // With three clips, 0.5 becomes 1.5 and picks index 1. The min guards against rounding up to
    // size().
    const auto pick = std::min(fireworks.size() - 1, static_cast<std::size_t>(Unit() * static_cast<float>(fireworks.size())));
    Play(fireworks[pick], 0.5f, AudioClock::Game, 0.08f);
}
engine::Routine AudioManager::FireworksCoroutine() {
    float at = 0.0f;
    for (const float burst : fireworksBurstSeconds) {
        // The times count from the first burst, so the wait is the difference: 0.7 s, then 0.6 s.
        // Keep them ascending, and leave the list alone while the routine runs.
        co_await engine::Seconds(burst - at);
        at = burst;
        FireworksBurst();
    }
}
void AudioManager::LevelPassed() {
    Play(levelPassed1, 0.75f, AudioClock::Real);
    Play(levelPassed2, 0.4f, AudioClock::Real);
}
void AudioManager::FrisbeeThrow() { Play(frisbeeThrow, 0.6f, AudioClock::Game, 0.06f); }
void AudioManager::FrisbeeCatch() { Play(frisbeeCatch, 0.8f, AudioClock::Game, 0.05f); }
void AudioManager::RiskyPass() { Play(riskyPass, 0.5f, AudioClock::Game, 0.03f); }
void AudioManager::FeverStart() { Play(feverStart, 0.55f, AudioClock::Real); }
void AudioManager::HammerThrow() { Play(hammerThrow, 0.9f, AudioClock::Game); }
void AudioManager::Cheer() { Play(cheer, 0.6f, AudioClock::Real); }
void AudioManager::RouletteTick() { Play(rouletteTick, 0.5f, AudioClock::Real, 0.04f); }
void AudioManager::Coin() { Play(coin, 0.6f, AudioClock::Real); }

}  // namespace huck

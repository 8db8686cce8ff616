#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class AudioSystem;
}

namespace huck {

// Sound cues at the game's moments, played through the scene's mixer while the player's sound switch
// is on. The switch mutes and unmutes everything at once: a cue given while it is off plays nothing,
// and once it is on again the next cue is heard. Clips left unset play nothing.
//
// Cues of things on the field (throw, hammer throw, catch, risky pass, fireworks) follow game time:
// slow motion pitches them down. Cues of the screens and the music (tap, level passed, game over,
// cheer, fever start, roulette tick, coin) play in real time.
class AudioManager final : public engine::Component {
public:
    std::vector<engine::AudioClipRef> fireworks;  // one is picked per burst
    engine::AudioClipRef tap;
    engine::AudioClipRef gameOver;
    engine::AudioClipRef levelPassed1;  // the jingle
    engine::AudioClipRef levelPassed2;  // the confetti over it
    engine::AudioClipRef frisbeeThrow;
    engine::AudioClipRef frisbeeCatch;
    engine::AudioClipRef riskyPass;
    engine::AudioClipRef feverStart;
    engine::AudioClipRef hammerThrow;
    engine::AudioClipRef cheer;
    engine::AudioClipRef rouletteTick;
    engine::AudioClipRef coin;

    engine::Ref<engine::Component> gameData;  // the data hub whose sound switch gates the cues
    engine::Ref<engine::Transform>
        audioListenerTransform;  // where the scene's listener is, found at creation

    void Awake() override;
    // Follows the switch every frame, so a change made elsewhere is heard (or silenced) at once.
    void Update() override;

    void Tap();
    void GameOver();
    // A burst now and one with each later shell of the fireworks (game time).
    void Fireworks();
    void LevelPassed();  // both level-passed clips
    void FrisbeeThrow();
    void FrisbeeCatch();
    void RiskyPass();
    void FeverStart();
    void HammerThrow();
    void Cheer();
    void RouletteTick();
    void Coin();

    bool SoundOn() const;

    // Game seconds after the first burst at which the fireworks' later shells burst.
    std::vector<float> fireworksBurstSeconds{0.7f, 1.3f};

private:
    engine::Routine FireworksCoroutine();
    void FireworksBurst();
    // `pitchSpread`: the pitch varies by up to this fraction either way, so repeated cues differ.
    void Play(const engine::AudioClipRef& clip, float gain, engine::AudioClock clock, float pitchSpread = 0.0f);
    float Unit();  // the next of the cues' own variation numbers, in [0, 1)

    engine::RoutineHandle fireworksRoutine;
    engine::AudioSystem* audio_ = nullptr;  // the scene's, which outlives every component
    std::uint32_t variation_ = 0x9E3779B9u;  // the cues' own pitch and pick variation, apart from the game's random source
};

}  // namespace huck

/*
 * Reads the game's WAV files into one set of clip handles and copies that set into the audio
 * manager. Loading is all or nothing: each file is tried even after a failure, so one run reports
 * all the bad ones, and the set is returned only if none was found. Applying it afterwards just
 * assigns handle by handle.
 */
#include "game/settings/SoundContent.hpp"

#include <utility>

#include "game/settings/AudioManager.hpp"

namespace huck {

std::optional<SoundContent> SoundContent::Load(const std::string& assetsDirectory, std::vector<std::string>& errors) {
    SoundContent c;
    const std::string folder = assetsDirectory + "/" + FOLDER + "/";
    // The caller's list may already hold errors, so success means it has not grown: with 2 on
    // entry, one bad file makes 3 and the result is null.
    const std::size_t before = errors.size();
    const auto load = [&](const std::string& name) {
        std::string error;
        engine::AudioClipRef clip = engine::LoadWavClip(folder + name + ".wav", error);
        if (!clip) errors.push_back(error);
        return clip;
    };
    // File names without extension, paired with pointers into `c`. A new clip needs a row here and
    // a line in ApplyTo, or its handle stays null without an error.
    const std::pair<const char*, engine::AudioClipRef*> clips[] = {
        {"tap", &c.tap},
        {"game_over", &c.gameOver},
        {"level_passed_1", &c.levelPassed1},
        {"level_passed_2", &c.levelPassed2},
        {"throw", &c.frisbeeThrow},
        {"catch", &c.frisbeeCatch},
        {"risky_pass", &c.riskyPass},
        {"fever_start", &c.feverStart},
        {"hammer_throw", &c.hammerThrow},
        {"cheer", &c.cheer},
        {"roulette_tick", &c.rouletteTick},
        {"coin", &c.coin},
    };
    for (const auto& [name, clip] : clips) *clip = load(name);
    for (int i = 1; i <= FIREWORKS_CLIPS; ++i) c.fireworks.push_back(load("fireworks_" + std::to_string(i)));
    if (errors.size() != before) return std::nullopt;
    return c;
}

void SoundContent::ApplyTo(AudioManager& audio) const {
    audio.fireworks = fireworks;
    audio.tap = tap;
    audio.gameOver = gameOver;
    audio.levelPassed1 = levelPassed1;
    audio.levelPassed2 = levelPassed2;
    audio.frisbeeThrow = frisbeeThrow;
    audio.frisbeeCatch = frisbeeCatch;
    audio.riskyPass = riskyPass;
    audio.feverStart = feverStart;
    audio.hammerThrow = hammerThrow;
    audio.cheer = cheer;
    audio.rouletteTick = rouletteTick;
    audio.coin = coin;
}

}  // namespace huck

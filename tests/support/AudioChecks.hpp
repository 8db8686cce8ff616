/*
 * Helpers for audio tests: they make clips of known level, pull samples out of a mixer and reduce
 * them to silence or a peak, and list the playing clips by name so that checks can search or print
 * them.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"

namespace huck_test {

// A clip of `samples` samples all at `value`, named.
inline engine::AudioClipRef ConstantClip(const std::string& name, std::size_t samples, float value = 0.5f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(samples, value);
    return clip;
}

inline std::vector<std::int16_t> RenderSamples(engine::Mixer& mixer, std::size_t count) {
    // Filled with 1 rather than 0, so samples the mixer leaves unwritten cannot pass for silence
    // in AllZero.
    std::vector<std::int16_t> out(count, 1);
    mixer.Render(out.data(), count);
    return out;
}

inline bool AllZero(const std::vector<std::int16_t>& samples) {
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
}

// Scans from `from` up to but not including `to`, clamped to the buffer; an empty range gives 0.
// Widening to int first lets -32768 yield 32768.
inline int PeakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// Names of the clips the mixer is playing, oldest first.
inline std::vector<std::string> PlayingNames(const engine::Mixer& mixer) {
    std::vector<const engine::AudioClip*> clips;
    mixer.PlayingClips(clips);
    std::vector<std::string> names;
    for (const engine::AudioClip* c : clips) names.push_back(c->name);
    return names;
}

inline bool HasName(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
inline bool HasNameStartingWith(const std::vector<std::string>& names, const std::string& prefix) {
    // rfind with position 0 can only match at the start, so a name merely containing the prefix
    // does not count.
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}
inline std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The space goes before every name once `out` has text, so none trails at the end.
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

}  // namespace huck_test

/*
 * Plays clips through a fixed set of voice slots, where id 0 marks a free slot. Play fills a slot,
 * and Render sums the voices block by block into mix_ before converting to 16 bit. Skip moves the
 * same voices on without producing sound. A voice frees its slot and releases its clip when it
 * passes the clip's last sample or its mute fade runs out.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Mixer::Mixer(int sampleRate, int maxVoices)
    : sampleRate_(sampleRate), voices_(static_cast<std::size_t>(std::max(1, maxVoices))), mix_(BLOCK) {
    assert(sampleRate > 0 && "a mixer needs a positive sample rate");
}

std::uint64_t Mixer::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
    if (muted_ || !clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (v.id == 0) {
            slot = &v;
            break;
        }
    if (!slot) {
        // Ids grow with age, so the smallest is the oldest voice.
        slot = &*std::min_element(voices_.begin(), voices_.end(),
                                  [](const Voice& a, const Voice& b) { return a.id < b.id; });
        ++dropped_;
    }
    slot->clip = clip;
    slot->id = nextId_++;
    slot->position = 0.0;
    // Clip samples per output sample: a 22050 Hz clip in a 44100 Hz mixer steps by 0.5.
    slot->step = static_cast<double>(clip->sampleRate) / sampleRate_;
    slot->gain = std::max(0.0f, settings.gain);
    slot->pitch = std::clamp(settings.pitch, 0.05f, 8.0f);
    slot->clock = settings.clock;
    // -1 means no fade; 0 means a finished one, which ends the voice.
    slot->fadeLeft = -1;
    return slot->id;
}

// Cuts the voice at once, without a fade. The test for 0 matters because Play returns 0 when it
// starts nothing, and that would match the free slots.
void Mixer::Stop(std::uint64_t voiceId) {
    for (Voice& v : voices_)
        if (voiceId != 0 && v.id == voiceId) {
            v.id = 0;
            v.clip.reset();
        }
}

void Mixer::StopAll() {
    for (Voice& v : voices_) {
        v.id = 0;
        v.clip.reset();
    }
}

void Mixer::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    // Voices already playing fade out rather than stop, and Play refuses new ones meanwhile.
    // Unmuting does not cancel a fade under way, so those voices still end.
    if (muted)
        for (Voice& v : voices_)
            if (v.id != 0 && v.fadeLeft < 0) v.fadeLeft = MUTE_FADE_SAMPLES;
}

void Mixer::SetTimeScale(float timeScale) {
    const float t = std::isfinite(timeScale) ? std::clamp(timeScale, 0.0f, 1.0f) : 1.0f;
    // Linear from MIN_GAME_PITCH at time scale 0 to normal pitch at 1; faster game time does not
    // raise the pitch further.
    gameTimePitch_ = MIN_GAME_PITCH + (1.0f - MIN_GAME_PITCH) * t;
}

int Mixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

bool Mixer::IsPlaying(std::uint64_t voiceId) const {
    return voiceId != 0 &&
           std::any_of(voices_.begin(), voices_.end(), [voiceId](const Voice& v) { return v.id == voiceId; });
}

void Mixer::PlayingClips(std::vector<const AudioClip*>& out) const {
    out.clear();
    std::vector<const Voice*> playing;
    for (const Voice& v : voices_)
        if (v.id != 0) playing.push_back(&v);
    // Slots are reused, so their order says nothing about age; sorting by id lists the oldest
    // voice first.
    std::sort(playing.begin(), playing.end(), [](const Voice* a, const Voice* b) { return a->id < b->id; });
    for (const Voice* v : playing) out.push_back(v->clip.get());
}

void Mixer::MixBlock(float* mix, std::size_t count) {
    std::fill(mix, mix + count, 0.0f);
    for (Voice& v : voices_) {
        if (v.id == 0) continue;
        const std::vector<float>& s = v.clip->samples;
        // Cannot wrap below zero, because Play turns away empty clips.
        const double last = static_cast<double>(s.size() - 1);
        const double step = v.step * v.pitch * (v.clock == AudioClock::Game ? gameTimePitch_ : 1.0f);
        double pos = v.position;
        std::size_t i = 0;
        for (; i < count && pos <= last; ++i) {
            const auto k = static_cast<std::size_t>(pos);
            const float frac = static_cast<float>(pos - static_cast<double>(k));
            const float a = s[k];
            // Past the last sample the clip counts as silence, so a fractional position there
            // slides toward 0.
            const float b = k + 1 < s.size() ? s[k + 1] : 0.0f;
            float g = v.gain;
            if (v.fadeLeft >= 0) {
                if (v.fadeLeft == 0) break;
                // Falls linearly from full gain to 1 / MUTE_FADE_SAMPLES on the last faded sample,
                // after which the counter reaches 0.
                g *= static_cast<float>(v.fadeLeft) / MUTE_FADE_SAMPLES;
                --v.fadeLeft;
            }
            mix[i] += (a + (b - a) * frac) * g;
            pos += step;
        }
        v.position = pos;
        if (pos > last || v.fadeLeft == 0) {
            v.id = 0;
            v.clip.reset();
        }
    }
}

void Mixer::Render(std::int16_t* out, std::size_t count) {
    while (count > 0) {
        const std::size_t n = std::min(count, BLOCK);
        MixBlock(mix_.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // Loud voices can sum beyond full scale; without the clamp the conversion to 16 bit
            // would overflow.
            const float x = std::clamp(mix_[i] * masterGain, -1.0f, 1.0f);
            out[i] = static_cast<std::int16_t>(std::lround(x * 32767.0f));
        }
        out += n;
        count -= n;
    }
}

// Keeps position and fade in step with what Render would have done for the same count, so voices
// end on time when nobody listens.
void Mixer::Skip(std::size_t count) {
    for (Voice& v : voices_) {
        if (v.id == 0) continue;
        // Comparing first keeps the cast below in range, since count is then smaller than
        // fadeLeft.
        if (v.fadeLeft >= 0 && count >= static_cast<std::size_t>(v.fadeLeft)) v.fadeLeft = 0;
        else if (v.fadeLeft >= 0) v.fadeLeft -= static_cast<int>(count);
        v.position += v.step * v.pitch * (v.clock == AudioClock::Game ? gameTimePitch_ : 1.0f) *
                      static_cast<double>(count);
        if (v.fadeLeft == 0 || v.position > static_cast<double>(v.clip->samples.size() - 1)) {
            v.id = 0;
            v.clip.reset();
        }
    }
}

}  // namespace engine

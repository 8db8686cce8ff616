// Cost of mixing one frame of sound (1/60 s, 735 samples at 44.1 kHz) with every voice busy, against
// the same sums written directly in the same run: one interpolated read, a gain and an add per voice
// and sample, then the clamp and conversion to 16 bits.
//
// BM_MixFrame: the mixer's Render. Counters: "us" per frame, "direct_us" for the direct loop,
// "x_direct" the ratio, "frame_pct" the share of a 60 Hz frame's time spent mixing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.hpp"

namespace {

constexpr std::size_t FRAME_SAMPLES = 735;
constexpr std::size_t CLIP_SAMPLES = 44100 * 30;  // long enough that no voice ends while measured

engine::AudioClipRef Clip(int seed) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.resize(CLIP_SAMPLES);
    for (std::size_t i = 0; i < CLIP_SAMPLES; ++i)
        clip->samples[i] = 0.5f * std::sin(0.01f * static_cast<float>(i) * static_cast<float>(seed + 1));
    return clip;
}

double DirectMicros(const std::vector<engine::AudioClipRef>& clips, const std::vector<float>& pitches) {
    constexpr int ROUNDS = 400;
    std::vector<double> positions(clips.size(), 0.0);
    std::vector<float> mix(FRAME_SAMPLES);
    std::vector<std::int16_t> out(FRAME_SAMPLES);
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < ROUNDS; ++r) {
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (std::size_t v = 0; v < clips.size(); ++v) {
            const std::vector<float>& s = clips[v]->samples;
            double pos = positions[v];
            for (std::size_t i = 0; i < FRAME_SAMPLES; ++i) {
                const auto k = static_cast<std::size_t>(pos);
                const float f = static_cast<float>(pos - static_cast<double>(k));
                mix[i] += (s[k] + (s[k + 1] - s[k]) * f) * 0.5f;
                pos += pitches[v];
            }
            positions[v] = pos;
        }
        for (std::size_t i = 0; i < FRAME_SAMPLES; ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * 0.8f, -1.0f, 1.0f) * 32767.0f));
        benchmark::DoNotOptimize(out.data());
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / ROUNDS;
}

void BM_MixFrame(benchmark::State& state) {
    engine::Mixer mixer;
    std::vector<engine::AudioClipRef> clips;
    std::vector<float> pitches;
    for (int v = 0; v < mixer.maxVoices(); ++v) {
        clips.push_back(Clip(v));
        pitches.push_back(0.9f + 0.02f * static_cast<float>(v));
        mixer.Play(clips.back(), {0.5f, pitches.back(), v % 2 ? engine::AudioClock::Game : engine::AudioClock::Real});
    }
    const double direct = DirectMicros(clips, pitches);
    std::vector<std::int16_t> out(FRAME_SAMPLES);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.Render(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double us =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["direct_us"] = direct;
    state.counters["x_direct"] = us / direct;
    state.counters["frame_pct"] = 100.0 * us / (1e6 / 60.0);
}
BENCHMARK(BM_MixFrame)->Iterations(1000);

}  // namespace

// Synthesises the game's sound clips and writes them as 16-bit mono WAV files:
//   huck_sound_synth --out assets/sounds
// Every clip is made here from oscillators, filtered noise and envelopes, with a fixed seed, so the
// same build writes the same bytes. Each clip is normalised to -1 dBFS and faded in and out so it
// starts and ends on silence (no click).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio/WavFile.hpp"

namespace {

constexpr double RATE = 44100.0;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

using Buffer = std::vector<double>;

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * RATE), 0.0); }
double TimeOf(std::size_t i) { return static_cast<double>(i) / RATE; }

// A small fixed-seed generator: the clips must not depend on the platform's random library.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Uniform() {  // [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double White() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t state_;
};

// RBJ biquad; coefficients may be changed as the sound runs (sweeps).
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double hz, double q) : kind_(kind) { Set(hz, q); }

    void Set(double hz, double q) {
        hz = std::clamp(hz, 10.0, RATE * 0.45);
        const double w = TAU * hz / RATE, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind_) {
            case Kind::LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
            case Kind::HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
            case Kind::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
using Kind = Biquad::Kind;

// Band-limited sawtooth (polyBLEP) with a running phase, for voices whose pitch moves.
class Saw {
public:
    double operator()(double hz) {
        const double dt = hz / RATE;
        double y = 2.0 * phase_ - 1.0;
        if (phase_ < dt) {
            const double t = phase_ / dt;
            y -= t + t - t * t - 1.0;
        } else if (phase_ > 1.0 - dt) {
            const double t = (phase_ - 1.0) / dt;
            y -= t * t + t + t + 1.0;
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return y;
    }
    double phase_ = 0.0;
};

class Sine {
public:
    double operator()(double hz) {
        const double y = std::sin(TAU * phase_);
        phase_ += hz / RATE;
        phase_ -= std::floor(phase_);
        return y;
    }
    double phase_ = 0.0;
};

double Exp(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }
// 0 -> 1 over [a, b], smoothly.
double Smooth(double t, double a, double b) {
    if (t <= a) return 0.0;
    if (t >= b) return 1.0;
    const double x = (t - a) / (b - a);
    return x * x * (3 - 2 * x);
}
// Rises over `attack`, falls over `release` before `end`.
double Swell(double t, double attack, double release, double end) {
    return Smooth(t, 0, attack) * (1.0 - Smooth(t, end - release, end));
}
// Exponential glide from a to b over `seconds`, then b.
double Glide(double t, double a, double b, double seconds) {
    return t >= seconds ? b : a * std::pow(b / a, t / seconds);
}

// A struck note: sine partials at the given ratios and weights, each decaying (higher ones faster).
void Bell(Buffer& out, double start, double hz, double gain, double tau,
          const std::vector<std::pair<double, double>>& partials, double attack = 0.002) {
    const auto from = static_cast<std::size_t>(start * RATE);
    for (std::size_t i = from; i < out.size(); ++i) {
        const double t = TimeOf(i - from);
        double s = 0.0;
        for (const auto& [ratio, weight] : partials)
            s += weight * std::sin(TAU * hz * ratio * t) * Exp(t, tau / std::sqrt(ratio));
        out[i] += gain * s * Smooth(t, 0, attack);
    }
}

void Normalise(Buffer& b, double peak = 0.891) {  // -1 dBFS
    double m = 0.0;
    for (double x : b) m = std::max(m, std::abs(x));
    if (m > 0) for (double& x : b) x *= peak / m;
}

// Raised-cosine fades so the clip starts and ends on silence.
void Fade(Buffer& b, double inSeconds, double outSeconds) {
    const auto in = std::max<std::size_t>(1, static_cast<std::size_t>(inSeconds * RATE));
    const auto out = std::max<std::size_t>(1, static_cast<std::size_t>(outSeconds * RATE));
    for (std::size_t i = 0; i < std::min(in, b.size()); ++i)
        b[i] *= 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < std::min(out, b.size()); ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(out));
}

// Removes any DC a thump leaves.
void HighPass(Buffer& b, double hz) {
    Biquad f(Kind::HighPass, hz, 0.707);
    for (double& x : b) x = f(x);
}

// The last step of every clip: normalised, then faded in and out.
Buffer Finish(Buffer b, double fadeIn, double fadeOut) {
    Normalise(b);
    Fade(b, fadeIn, fadeOut);
    return b;
}

// Calls voice(t, i) for every sample, t its time from the clip's start and i its index (for filters
// retuned every few samples), or voice(t) where the index is not wanted.
template <class Voice>
double Sample(Voice& voice, std::size_t i) {
    if constexpr (std::is_invocable_v<Voice&, double, std::size_t>)
        return voice(TimeOf(i), i);
    else
        return voice(TimeOf(i));
}
// Sets every sample of the clip to its voice.
template <class Voice>
void Fill(Buffer& b, Voice voice) {
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = Sample(voice, i);
}
// Adds a voice to every sample of the clip.
template <class Voice>
void Add(Buffer& b, Voice voice) {
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += Sample(voice, i);
}

// ---- The clips ----

// Crisp UI tap: a short high blip that drops a little, a body under it and a click on top.
Buffer Tap() {
    Buffer b = Silence(0.07);
    Noise n(1);
    Biquad hp(Kind::HighPass, 5000, 0.7);
    Sine blip, body;
    Fill(b, [&](double t) {
        return 0.8 * blip(Glide(t, 2400, 1500, 0.02)) * Exp(t, 0.011) + 0.35 * body(620) * Exp(t, 0.008) +
               0.35 * hp(n.White()) * Exp(t, 0.0018);
    });
    return Finish(std::move(b), 0.0004, 0.02);
}

// Airy whoosh of the disc: noise through a band that sweeps up and down as it passes, with the
// flutter of a spinning disc.
Buffer Whoosh(std::uint64_t seed, double seconds, double low, double high, double flutterHz) {
    Buffer b = Silence(seconds);
    Noise n(seed);
    Biquad band(Kind::BandPass, low, 1.3), air(Kind::HighPass, 2500, 0.7);
    Fill(b, [&](double t, std::size_t i) {
        const double x = t / seconds;
        const double pass = std::pow(std::sin(PI * std::pow(x, 0.75)), 2.0);  // peaks a little before the middle
        if (i % 16 == 0) band.Set(low + (high - low) * pass, 1.3);
        const double flutter = 1.0 - 0.22 * (0.5 + 0.5 * std::sin(TAU * flutterHz * t * (1.0 + 0.5 * x)));
        const double w = n.White();
        return (band(w) * 1.6 + 0.08 * air(w)) * pass * flutter;
    });
    return Finish(std::move(b), 0.01, 0.04);
}

// Soft catch: a low thud that drops in pitch, a rounded pop and the slap of a hand.
Buffer Catch() {
    Buffer b = Silence(0.18);
    Noise n(3);
    Biquad slap(Kind::LowPass, 1800, 0.8);
    Sine thud, pop;
    Fill(b, [&](double t) {
        return 0.9 * thud(Glide(t, 170, 70, 0.06)) * Exp(t, 0.045) * Smooth(t, 0, 0.002) +
               0.45 * pop(Glide(t, 760, 420, 0.03)) * Exp(t, 0.014) + 0.5 * slap(n.White()) * Exp(t, 0.005);
    });
    HighPass(b, 35);
    return Finish(std::move(b), 0.0008, 0.04);
}

// Bright sparkle of a risky pass: a fast rising run of bell notes with glints above it.
Buffer Sparkle() {
    Buffer b = Silence(0.7);
    const std::vector<std::pair<double, double>> bell = {{1.0, 1.0}, {2.0, 0.3}, {2.76, 0.25}, {5.4, 0.08}};
    const double notes[] = {1318.5, 1661.2, 1975.5, 2217.5, 2637.0};  // E6 G#6 B6 C#7 E7
    for (int k = 0; k < 5; ++k) Bell(b, 0.04 * k, notes[k], 0.5 + 0.1 * k, 0.16 + 0.03 * k, bell);
    Noise n(4);
    for (int k = 0; k < 14; ++k) Bell(b, n.Range(0.05, 0.4), n.Range(5000, 9000), n.Range(0.05, 0.14), 0.03, {{1.0, 1.0}});
    Biquad hiss(Kind::HighPass, 7000, 0.7);
    Add(b, [&](double t) { return 0.06 * hiss(n.White()) * Exp(t, 0.15); });
    return Finish(std::move(b), 0.001, 0.12);
}

// Rising sweep as the fever fires: two detuned saws a fifth apart climbing two octaves behind an
// opening filter, over a noise riser.
Buffer FeverSweep() {
    const double seconds = 1.0;
    Buffer b = Silence(seconds);
    Noise n(5);
    Saw a, c, d;
    Biquad lp(Kind::LowPass, 600, 2.0), riser(Kind::HighPass, 800, 0.8);
    Sine vib;
    Fill(b, [&](double t, std::size_t i) {
        const double x = t / seconds;
        const double hz = 180.0 * std::pow(4.0, std::pow(x, 1.4)) * (1.0 + 0.006 * vib(6.5));
        if (i % 16 == 0) {
            lp.Set(500 + 6500 * x * x, 2.5);
            riser.Set(800 + 7000 * x, 0.8);
        }
        const double tone = a(hz) + 0.8 * c(hz * 1.498) + 0.6 * d(hz * 1.007);
        return (0.5 * lp(tone) + 0.35 * riser(n.White()) * x) * Swell(t, 0.05, 0.12, seconds) * (0.4 + 0.6 * x);
    });
    return Finish(std::move(b), 0.003, 0.04);
}

// Punchy hammer throw: a driven kick, a crack on the attack and a wide, heavy whoosh.
Buffer Hammer() {
    Buffer b = Whoosh(6, 0.55, 250, 1500, 9.0);
    for (double& x : b) x *= 0.55;
    Noise n(7);
    Biquad crack(Kind::BandPass, 3000, 0.9), whomp(Kind::LowPass, 300, 0.9);
    Sine kick;
    Add(b, [&](double t) {
        const double k = kick(Glide(t, 150, 45, 0.09)) * Exp(t, 0.13) * Smooth(t, 0, 0.001);
        return 0.9 * std::tanh(2.2 * k) + 0.6 * crack(n.White()) * Exp(t, 0.008) +
               0.5 * whomp(n.White()) * Exp(t, 0.12);
    });
    HighPass(b, 30);
    return Finish(std::move(b), 0.0008, 0.06);
}

// Crackling fireworks: a deep boom, then a shower of crackles thinning out, over a fading sizzle.
Buffer Fireworks(std::uint64_t seed, double boomHz) {
    const double seconds = 1.7;
    Buffer b = Silence(seconds);
    Noise n(seed);
    Biquad rumble(Kind::LowPass, 220, 0.9), sizzle(Kind::HighPass, 6000, 0.7);
    Sine thump;
    Fill(b, [&](double t, std::size_t i) {
        if (i % 32 == 0) rumble.Set(Glide(t, 260, 70, 0.4), 0.9);
        return 1.4 * rumble(n.White()) * Exp(t, 0.32) * Smooth(t, 0, 0.004) +
               0.7 * thump(Glide(t, boomHz, boomHz * 0.55, 0.2)) * Exp(t, 0.18) * Smooth(t, 0, 0.003) +
               0.08 * sizzle(n.White()) * Smooth(t, 0.08, 0.2) * Exp(t - 0.2, 0.5);
    });
    // Crackles: short bursts of bright noise, dense at first.
    Biquad crackle(Kind::HighPass, 1800, 0.7);
    for (double t = 0.09; t < seconds - 0.1;) {
        const double rate = 160.0 * Exp(t - 0.09, 0.45) + 8.0;
        t += -std::log(1.0 - n.Uniform()) / rate;
        const auto from = static_cast<std::size_t>(t * RATE);
        const double gain = n.Range(0.15, 0.6) * (0.3 + 0.7 * Exp(t, 0.9));
        const double length = n.Range(0.0008, 0.003);
        for (std::size_t i = from; i < std::min(b.size(), from + static_cast<std::size_t>(length * RATE * 4)); ++i)
            b[i] += gain * crackle(n.White()) * Exp(TimeOf(i - from), length);
    }
    HighPass(b, 30);
    return Finish(std::move(b), 0.001, 0.3);
}

// Mellow plucked tone: odd harmonics falling off fast, with a touch of bell.
const std::vector<std::pair<double, double>> PLUCK = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.18}, {4.0, 0.08}, {5.04, 0.05}};

// Level passed, first clip: a short major-key jingle, G4 C5 E5 G5 up to a held C6 over its chord.
Buffer Jingle() {
    Buffer b = Silence(1.5);
    const double g4 = 392.0, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    const double run[] = {g4, c5, e5, g5};
    for (int k = 0; k < 4; ++k) Bell(b, 0.1 * k, run[k], 0.8, 0.3, PLUCK);
    Bell(b, 0.42, c6, 1.0, 0.7, PLUCK);
    for (double hz : {c5, e5, g5}) Bell(b, 0.42, hz, 0.35, 0.8, PLUCK, 0.02);
    // A soft saw pad under the last chord, through a gentle low-pass.
    Saw p1, p2;
    Biquad lp(Kind::LowPass, 1800, 0.7);
    for (std::size_t i = static_cast<std::size_t>(0.42 * RATE); i < b.size(); ++i) {
        const double t = TimeOf(i) - 0.42;
        b[i] += 0.12 * lp(p1(c5 * 1.003) + p2(g4 * 0.997)) * Smooth(t, 0, 0.08) * Exp(t, 0.45);
    }
    return Finish(std::move(b), 0.001, 0.2);
}

// Level passed, second clip: a confetti pop and a shimmering chord high above the jingle.
Buffer Confetti() {
    Buffer b = Silence(1.3);
    Noise n(8);
    Biquad popBand(Kind::BandPass, 1300, 1.2);
    Sine drop, trem;
    Fill(b, [&](double t) {
        return 0.9 * popBand(n.White()) * Exp(t, 0.012) + 0.5 * drop(Glide(t, 420, 150, 0.05)) * Exp(t, 0.03);
    });
    const std::vector<std::pair<double, double>> glass = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.05}};
    Buffer shimmer = Silence(1.3);
    for (double hz : {2093.0, 2637.0, 3136.0, 4186.0}) Bell(shimmer, 0.05, hz, 0.3, 0.5, glass, 0.03);
    for (int k = 0; k < 24; ++k)
        Bell(shimmer, n.Range(0.06, 0.9), n.Range(4500, 9500), n.Range(0.03, 0.09), 0.025, {{1.0, 1.0}});
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += shimmer[i] * (0.75 + 0.25 * trem(9.0));
    return Finish(std::move(b), 0.0005, 0.25);
}

// The sting of a lost disc: a muted brass "wah" stepping down three semitones to a long, drooping
// last note.
Buffer Sting() {
    const double seconds = 1.25;
    Buffer b = Silence(seconds);
    struct Note { double start, length, hz; };
    const Note notes[] = {{0.0, 0.2, 392.0}, {0.21, 0.2, 369.99}, {0.42, 0.2, 349.23}, {0.63, 0.6, 329.63}};
    Saw saw, saw2;
    Sine vib;
    Biquad lp(Kind::LowPass, 400, 3.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeOf(i);
        double hz = notes[0].hz, env = 0.0, open = 0.0;
        for (const Note& note : notes) {
            if (t < note.start) break;
            const double u = t - note.start;
            hz = note.hz;
            env = Smooth(u, 0, 0.025) * (1.0 - Smooth(u, note.length - 0.04, note.length));
            open = Smooth(u, 0, 0.06) * (1.0 - 0.5 * Smooth(u, 0.06, note.length));  // the mute opens, then closes
            if (&note == &notes[3]) {  // the last note sags and wobbles
                hz *= 1.0 - 0.06 * Smooth(u, 0.15, note.length);
                hz *= 1.0 + 0.012 * Smooth(u, 0.1, 0.3) * vib(5.5);
                env = Smooth(u, 0, 0.025) * (1.0 - Smooth(u, 0.25, note.length));
            }
        }
        if (i % 16 == 0) lp.Set(350 + 1800 * open, 2.5);
        b[i] = lp(saw(hz) + 0.5 * saw2(hz * 1.004)) * env;
    }
    HighPass(b, 60);
    return Finish(std::move(b), 0.002, 0.05);
}

// The crowd's cheer: a swell of filtered noise under dozens of "yeah" voices (saws through vowel
// formants, each with its own pitch, glide and vibrato), claps and a whistle.
Buffer Cheer() {
    const double seconds = 2.6;
    Buffer b = Silence(seconds);
    Noise n(9);
    Biquad bed1(Kind::BandPass, 900, 0.6), bed2(Kind::LowPass, 3200, 0.7);
    Fill(b, [&](double t) { return 0.9 * bed2(bed1(n.White())) * Swell(t, 0.35, 1.3, seconds); });
    for (int v = 0; v < 56; ++v) {
        const double start = n.Range(0.0, 0.45), length = n.Range(0.9, 2.0);
        const double f0 = v % 3 == 0 ? n.Range(210, 330) : n.Range(110, 190);
        const double f1 = n.Range(680, 860), f2 = n.Range(1050, 1350), vibHz = n.Range(4.5, 7.0);
        const double gain = n.Range(0.08, 0.16);
        Saw saw;
        saw.phase_ = n.Uniform();
        Sine vib;
        Biquad form1(Kind::BandPass, f1, 5.0), form2(Kind::BandPass, f2, 6.0);
        const auto from = static_cast<std::size_t>(start * RATE);
        const auto to = std::min(b.size(), from + static_cast<std::size_t>(length * RATE));
        for (std::size_t i = from; i < to; ++i) {
            const double u = TimeOf(i - from), x = u / length;
            const double hz = f0 * (1.0 + 0.25 * std::sin(PI * std::min(1.0, x * 1.6))) * (1.0 + 0.02 * vib(vibHz));
            const double s = saw(hz);
            b[i] += gain * (form1(s) + 0.6 * form2(s)) * Swell(u, 0.12, 0.5 * length, length);
        }
    }
    Biquad clapBand(Kind::BandPass, 1400, 1.0);
    for (int k = 0; k < 40; ++k) {
        const auto from = static_cast<std::size_t>(n.Range(0.25, 2.1) * RATE);
        const double gain = n.Range(0.15, 0.35);
        for (std::size_t i = from; i < std::min(b.size(), from + 900); ++i)
            b[i] += gain * clapBand(n.White()) * Exp(TimeOf(i - from), 0.004);
    }
    Sine whistle;
    for (std::size_t i = static_cast<std::size_t>(0.5 * RATE); i < static_cast<std::size_t>(1.25 * RATE); ++i) {
        const double u = TimeOf(i) - 0.5;
        b[i] += 0.06 * whistle(Glide(u, 1900, 2700, 0.25) * (1.0 + 0.01 * std::sin(TAU * 7 * u))) * Swell(u, 0.05, 0.2, 0.75);
    }
    HighPass(b, 80);
    return Finish(std::move(b), 0.02, 0.3);
}

// Roulette tick: a dry wooden knock with a faint metal ring.
Buffer Tick() {
    Buffer b = Silence(0.045);
    Noise n(10);
    Biquad knock(Kind::BandPass, 3500, 1.5);
    Sine m1, m2, ring;
    Fill(b, [&](double t) {
        return 0.6 * m1(1750) * Exp(t, 0.006) + 0.35 * m2(2870) * Exp(t, 0.004) +
               0.7 * knock(n.White()) * Exp(t, 0.0015) + 0.12 * ring(5230) * Exp(t, 0.015);
    });
    return Finish(std::move(b), 0.0003, 0.01);
}

// Coin: the classic two-note ding, B5 then a ringing E6.
Buffer Coin() {
    Buffer b = Silence(0.6);
    const std::vector<std::pair<double, double>> ding = {{1.0, 1.0}, {3.0, 0.25}, {5.0, 0.1}, {2.76, 0.12}};
    Sine first;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.075 * RATE); ++i) {
        const double t = TimeOf(i);
        b[i] += 0.6 * first(987.77) * Smooth(t, 0, 0.001) * (1.0 - Smooth(t, 0.06, 0.075));
    }
    Bell(b, 0.07, 1318.5, 0.9, 0.28, ding, 0.001);
    return Finish(std::move(b), 0.0005, 0.1);
}

bool Write(const std::filesystem::path& folder, const std::string& name, const Buffer& b) {
    std::vector<std::int16_t> pcm(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767.0));
    std::string error;
    if (!engine::WriteWav((folder / (name + ".wav")).string(), pcm.data(), pcm.size(), static_cast<int>(RATE), error)) {
        std::fprintf(stderr, "huck_sound_synth: %s\n", error.c_str());
        return false;
    }
    std::printf("%-16s %5.2f s\n", (name + ".wav").c_str(), static_cast<double>(b.size()) / RATE);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: huck_sound_synth --out FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<std::pair<std::string, std::function<Buffer()>>> clips = {
        {"tap", Tap},
        {"throw", [] { return Whoosh(2, 0.42, 450, 2300, 14.0); }},
        {"catch", Catch},
        {"risky_pass", Sparkle},
        {"fever_start", FeverSweep},
        {"hammer_throw", Hammer},
        {"fireworks_1", [] { return Fireworks(11, 62); }},
        {"fireworks_2", [] { return Fireworks(12, 54); }},
        {"fireworks_3", [] { return Fireworks(13, 70); }},
        {"level_passed_1", Jingle},
        {"level_passed_2", Confetti},
        {"game_over", Sting},
        {"cheer", Cheer},
        {"roulette_tick", Tick},
        {"coin", Coin},
    };
    bool ok = true;
    for (const auto& [name, make] : clips) ok = Write(folder, name, make()) && ok;
    return ok ? 0 : 1;
}

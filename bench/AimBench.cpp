// The autoplay bot's aim search on aiming situations recorded in play: what the planner costs the
// bot per aiming frame (a choice, then the gap of the bend it holds), the quick search against the
// plain one that flies every candidate to the end against every hazard (same run). Read
// "per_frame_us" (the mean over the situations), "worst_us" (the dearest situation) and, on the
// quick search, "x_plain": its mean and worst as ratios to the plain search's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/bot/AimPlanner.hpp"
#include "support/RecordedAims.hpp"

namespace {

const std::vector<huck_test::RecordedAim>& Recorded() {
    static const std::vector<huck_test::RecordedAim> aims = huck_test::LoadRecordedAims(HUCK_RECORDED_AIMS);
    return aims;
}

// One aiming frame of the bot: the best bend now, and the gap of the bend it was holding.
float AimingFrame(const huck::AimPlanner& planner, const huck_test::RecordedAim& aim, bool quick) {
    if (quick) return planner.Choose(aim.situation).clearance + planner.Clearance(aim.situation, aim.choice.bend);
    return planner.ChoosePlainly(aim.situation).clearance + planner.ClearancePlainly(aim.situation, aim.choice.bend);
}

struct Timing {
    double meanUs = 0.0;
    double worstUs = 0.0;
};

// Each situation `rounds` times in turn; the mean of a frame and that of the dearest situation.
Timing Measure(bool quick, int rounds) {
    const huck::AimPlanner planner;
    const auto& aims = Recorded();
    std::vector<double> perAim(aims.size(), 0.0);
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < aims.size(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(AimingFrame(planner, aims[i], quick));
            perAim[i] += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    Timing t;
    for (double us : perAim) {
        t.meanUs += us / static_cast<double>(rounds * static_cast<int>(aims.size()));
        t.worstUs = std::max(t.worstUs, us / rounds);
    }
    return t;
}

void Run(benchmark::State& state, bool quick) {
    const huck::AimPlanner planner;
    const auto& aims = Recorded();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AimingFrame(planner, aims[i], quick));
        i = (i + 1) % aims.size();
    }
    state.counters["situations"] = static_cast<double>(aims.size());
}

void BM_AimSearchPlain(benchmark::State& state) {
    Run(state, false);
    const Timing plain = Measure(false, 20);
    state.counters["per_frame_us"] = plain.meanUs;
    state.counters["worst_us"] = plain.worstUs;
}

void BM_AimSearchQuick(benchmark::State& state) {
    Run(state, true);
    // The plain search before and after, so a drift of the machine does not pass for a gain.
    const Timing before = Measure(false, 20);
    const Timing quick = Measure(true, 20);
    const Timing after = Measure(false, 20);
    const double plainMean = 0.5 * (before.meanUs + after.meanUs);
    const double plainWorst = 0.5 * (before.worstUs + after.worstUs);
    state.counters["per_frame_us"] = quick.meanUs;
    state.counters["worst_us"] = quick.worstUs;
    state.counters["x_plain"] = quick.meanUs / plainMean;
    state.counters["worst_x_plain"] = quick.worstUs / plainWorst;
}

}  // namespace

BENCHMARK(BM_AimSearchPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AimSearchQuick)->Unit(benchmark::kMicrosecond);

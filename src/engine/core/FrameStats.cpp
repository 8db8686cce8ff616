/*
 * Collects one record per frame and, on request, turns them into a single JSON line. ToJson splits
 * the records into one list per figure, and the helpers sort their own copies of those lists, so
 * the recorded order stays as it was. With no frames, the figures come out as zeros.
 */
#include "engine/core/FrameStats.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// The value below which `share` of the sorted values lie (nearest rank).
template <class T>
T Percentile(const std::vector<T>& sorted, double share) {
    if (sorted.empty()) return T{};
    // Adding just under 1 before the cut rounds up: 10 values at 0.95 give 9.5, so rank 10, while
    // 0.50 gives exactly 5 and stays 5.
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size()) + 0.999999);
    // Ranks count from 1, so the clamp to 1 and the list size keeps the index inside the list.
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

std::string Ms(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

std::string Timing(std::vector<float> values, double maxAfterStart, bool withAfterStart) {
    std::sort(values.begin(), values.end());
    std::string out = "{\"p50\":" + Ms(Percentile(values, 0.50)) + ",\"p95\":" + Ms(Percentile(values, 0.95)) +
                      ",\"p99\":" + Ms(Percentile(values, 0.99)) +
                      ",\"max\":" + Ms(values.empty() ? 0.0 : values.back());
    if (withAfterStart) out += ",\"max_after_1s\":" + Ms(maxAfterStart);
    return out + "}";
}

template <class T>
std::string Count(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return "{\"p50\":" + std::to_string(Percentile(values, 0.50)) +
           ",\"max\":" + std::to_string(values.empty() ? T{} : values.back()) + "}";
}

}  // namespace

FrameStats::FrameStats(std::size_t reserveFrames) { frames_.reserve(reserveFrames); }

void FrameStats::Record(Frame frame) { frames_.push_back(frame); }

std::string FrameStats::ToJson() const {
    std::vector<float> frame, logic, physics, render;
    std::vector<int> draws;
    std::vector<long long> triangles;
    double frameAfterStart = 0.0;
    for (const Frame& f : frames_) {
        frame.push_back(f.frameMs);
        physics.push_back(f.physicsMs);
        render.push_back(f.renderMs);
        // Separately measured parts can add up to slightly more than the whole frame; logic then
        // counts as 0.
        logic.push_back(std::max(0.0f, f.frameMs - f.physicsMs - f.renderMs));
        draws.push_back(f.drawCalls);
        triangles.push_back(f.triangles);
        // A run with no frame begun at or after one second reports 0.000 here.
        if (f.realSeconds >= 1.0f) frameAfterStart = std::max(frameAfterStart, static_cast<double>(f.frameMs));
    }
    return "{\"frames\":" + std::to_string(frames_.size()) + ",\"frame_ms\":" + Timing(frame, frameAfterStart, true) +
           ",\"logic_ms\":" + Timing(logic, 0.0, false) + ",\"physics_ms\":" + Timing(physics, 0.0, false) +
           ",\"render_ms\":" + Timing(render, 0.0, false) + ",\"draw_calls\":" + Count(draws) +
           ",\"triangles\":" + Count(triangles) + "}";
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Per-frame figures of a run, collected by the scene it is attached to (Scene::SetFrameStats) and
// summed up at the end as one JSON line. Storage is reserved up front: recording a frame allocates
// nothing until the reserved count is passed.
class FrameStats {
public:
    struct Frame {
        float frameMs = 0.0f;    // the whole RunFrame
        float physicsMs = 0.0f;  // the physics steps and the render interpolation (the systems' part)
        float renderMs = 0.0f;   // the render step
        float realSeconds = 0.0f;  // real time of the run when the frame began
        int drawCalls = 0;
        long long triangles = 0;
    };

    explicit FrameStats(std::size_t reserveFrames);

    // The renderer's counts of the frame just drawn (draw calls, triangles); unset: none drawn.
    std::function<void(int& drawCalls, long long& triangles)> renderCounts;

    void Record(Frame frame);
    std::size_t frames() const { return frames_.size(); }
    const std::vector<Frame>& recorded() const { return frames_; }

    // {"frames":N,"frame_ms":{"p50":..,"p95":..,"p99":..,"max":..,"max_after_1s":..},"logic_ms":{..},
    //  "physics_ms":{..},"render_ms":{..},"draw_calls":{"p50":..,"max":..},"triangles":{"p50":..,"max":..}}
    // logic is the frame less physics and render; max_after_1s leaves out the frames of the run's
    // first real second (start-up).
    std::string ToJson() const;

private:
    std::vector<Frame> frames_;
};

}  // namespace engine

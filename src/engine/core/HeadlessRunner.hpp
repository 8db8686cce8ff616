#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class Scene;

// Steps a scene's frame loop without a window, at a fixed real frame time, as fast as the machine
// allows. Seeds the scene's random source so every run is repeatable.
class HeadlessRunner {
public:
    static constexpr float DEFAULT_FRAME_SECONDS = 1.0f / 60.0f;

    explicit HeadlessRunner(Scene& scene, std::uint64_t seed = 1, float frameSeconds = DEFAULT_FRAME_SECONDS);

    void Step(int frames = 1);
    // Steps whole frames until at least `realSeconds` of real time have passed.
    void StepSeconds(double realSeconds);
    // Steps until `done` holds (checked after each frame) or `maxFrames` frames ran; true if it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    int framesRun() const { return framesRun_; }
    float frameSeconds() const { return frameSeconds_; }

private:
    Scene& scene_;
    float frameSeconds_;
    int framesRun_ = 0;
};

}  // namespace engine

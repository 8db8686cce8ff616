/*
 * Advances a scene by whole frames of one fixed length, for a number of frames, a span of real
 * time or until a condition holds.
 */
#include "engine/core/HeadlessRunner.hpp"

#include "engine/core/Scene.hpp"

namespace engine {

HeadlessRunner::HeadlessRunner(Scene& scene, std::uint64_t seed, float frameSeconds)
    : scene_(scene), frameSeconds_(frameSeconds) {
    scene.random().Seed(seed);
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene_.RunFrame(frameSeconds_);
        ++framesRun_;
    }
}

void HeadlessRunner::StepSeconds(double realSeconds) {
    // The small slack keeps rounding from adding a frame: 1.0 second at 0.25 a frame takes four
    // steps.
    const double end = scene_.time().unscaledTime + realSeconds - 1e-9;
    while (scene_.time().unscaledTime < end) Step();
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

}  // namespace engine

#pragma once

namespace engine {

// The scene's clocks. Game time runs with `timeScale`; real time does not. Physics steps of
// `fixedDeltaTime` game seconds run from an accumulator of scaled frame time, so a step length of
// 0.02 x timeScale keeps 50 steps per real second.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled frame time; the step length while inside a physics step
    float unscaledDeltaTime = 0.0f;  // real frame time
    float fixedDeltaTime = 0.02f;    // physics step length, game seconds
    float maximumDeltaTime = 1.0f / 3.0f;  // longest game time one frame may feed to the physics steps
    double time = 0.0;               // game seconds since the scene started
    double unscaledTime = 0.0;       // real seconds since the scene started
    double fixedTime = 0.0;          // game time of the latest physics step
    int frameCount = 0;
    long physicsStepCount = 0;
    bool inFixedTimeStep = false;
    int targetFrameRate = -1;  // frames per second the windowed runner paces to; -1 = platform default
    int vSyncCount = 1;        // 0 = off, 1 = every vertical blank; -1 = platform decides
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class HeadlessRunner;
class Scene;
}  // namespace engine

namespace huck {

class AutoplayBot;
class GameCore;
class GameData;

// What one level took the bot.
struct AutoplayLevelResult {
    int level = 0;
    bool passed = false;
    int attempts = 0;
    int throws = 0;       // discs released, fever throws included, over all attempts
    int riskyPasses = 0;  // risk zones passed through
    int feverThrows = 0;
    double realSeconds = 0.0;
    double gameSeconds = 0.0;
};

// Plays levels in a row headless from the saved level, with an AutoplayBot doing the throwing: it
// presses play where a start screen waits, retries a lost round through the restart control and
// moves on through the continue control of the level-passed screen, each after a human pause.
class AutoplayRun {
public:
    static constexpr int MAX_ATTEMPTS = 10;

    AutoplayRun(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed);

    float controlPauseSeconds = 0.8f;        // real seconds before pressing a screen's control
    double maxRealSecondsPerAttempt = 240.0;  // a round that takes longer counts as lost

    // Plays `levels` levels; stops after a level not passed in MAX_ATTEMPTS attempts. Calls
    // `onLevel` after each level.
    std::vector<AutoplayLevelResult> Play(int levels,
                                          const std::function<void(const AutoplayLevelResult&)>& onLevel = {});
    static std::string FormatLine(const AutoplayLevelResult& result);
    // The command-line run: plays `levels` levels of a built game scene, printing one line per level
    // to `out`. 0 when every level was passed; 1 when one was not passed in MAX_ATTEMPTS attempts or
    // the scene has no game to play.
    static int RunLevels(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed, int levels,
                         std::FILE* out);

    AutoplayBot& bot() { return *bot_; }
    // The scene holds the data hub and the round controller the run needs.
    bool ready() const { return data_ && core_; }

private:
    enum class Outcome { Passed, Lost };
    Outcome PlayRound(AutoplayLevelResult& result);
    void StepRealSeconds(double seconds, AutoplayLevelResult& result);
    void PressPlayIfWaiting(AutoplayLevelResult& result);
    void Restart();
    void Continue();

    engine::Scene& scene_;
    engine::HeadlessRunner& runner_;
    AutoplayBot* bot_ = nullptr;
    GameData* data_ = nullptr;
    GameCore* core_ = nullptr;
};

}  // namespace huck

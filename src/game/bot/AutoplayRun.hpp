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

// Plays levels in a row headless from the saved level with an AutoplayBot doing the throwing, and
// keeps the count of each level. Between rounds the screens' controls are pressed either by someone
// else (the app's pilot, which taps them through the pointer) or, where no screens are built, by
// this run through the round-controller calls those controls make: play where a start screen
// waits, restart after a lost round, continue after a passed level, each after a human pause.
class AutoplayRun {
public:
    static constexpr int MAX_ATTEMPTS = 10;

    enum class Controls {
        ByRun,     // no screens: the run makes the controls' calls itself
        ByOthers,  // the screens' controls are pressed by another player component
    };

    // Uses the scene's AutoplayBot, adding one seeded with `seed` if there is none.
    AutoplayRun(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed,
                Controls controls = Controls::ByRun);

    float controlPauseSeconds = 0.8f;         // real seconds before pressing a control
    double maxRealSecondsPerAttempt = 240.0;  // a round that takes longer counts as lost
    double maxRealSecondsBetweenRounds = 60.0;  // no new round by then: the run is stuck

    // Plays `levels` levels; stops after a level not passed in MAX_ATTEMPTS attempts (or when no
    // round comes). Calls `onLevel` after each level.
    std::vector<AutoplayLevelResult> Play(int levels,
                                          const std::function<void(const AutoplayLevelResult&)>& onLevel = {});
    static std::string FormatLine(const AutoplayLevelResult& result);
    // The command-line run: plays `levels` levels of a built game scene, printing one line per level
    // to `out`. 0 when every level was passed; 1 when one was not passed in MAX_ATTEMPTS attempts,
    // the run got stuck, or the scene has no game to play.
    static int RunLevels(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed, int levels,
                         std::FILE* out, Controls controls = Controls::ByRun);

    AutoplayBot& bot() { return *bot_; }
    // The scene holds the data hub and the round controller the run needs.
    bool ready() const { return data_ && core_; }

private:
    enum class Outcome { Passed, Lost };
    bool WaitForRound(AutoplayLevelResult& result);
    Outcome PlayRound(AutoplayLevelResult& result);
    void Step(AutoplayLevelResult& result);
    void Restart();
    void Continue();

    engine::Scene& scene_;
    engine::HeadlessRunner& runner_;
    Controls controls_;
    AutoplayBot* bot_ = nullptr;
    GameData* data_ = nullptr;
    GameCore* core_ = nullptr;
};

}  // namespace huck

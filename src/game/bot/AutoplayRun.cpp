#include "game/bot/AutoplayRun.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/core/GameCore.hpp"
#include "game/data/GameData.hpp"
#include "game/data/GameState.hpp"
#include "game/playfield/Frisbee.hpp"

namespace huck {

namespace {

constexpr const char* MODULE = "autoplay";
constexpr double START_SCREEN_WAIT_SECONDS = 0.5;  // real seconds without a round: a start screen waits

// Counts what happens in a round by watching the data hub frame by frame.
struct RoundWatch {
    bool wasFlying = false;
    bool wasFever = false;
    std::set<std::pair<std::uint32_t, std::uint32_t>> words;  // slot and generation: a slot serves again

    void Observe(GameData& d, AutoplayLevelResult& r) {
        const Frisbee* disc = d.CurrentFrisbee.Get();
        const bool flying = disc && disc->isThrowed;
        if (flying && !wasFlying) ++r.throws;
        wasFlying = flying;
        if (d.IsLastThrowWasFeverThrow && !wasFever) ++r.feverThrows;
        wasFever = d.IsLastThrowWasFeverThrow;
        for (const auto& w : d.CurrentPerfectWords)
            if (w && words.insert({w->Slot(), w->Generation()}).second) ++r.riskyPasses;
    }
};

}  // namespace

AutoplayRun::AutoplayRun(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed, Controls controls)
    : scene_(scene), runner_(runner), controls_(controls) {
    bot_ = scene_.FindObjectOfType<AutoplayBot>();
    if (!bot_) bot_ = &AutoplayBot::AddTo(scene_, seed);
    data_ = scene_.FindObjectOfType<GameData>();
    core_ = scene_.FindObjectOfType<GameCore>();
}

void AutoplayRun::Step(AutoplayLevelResult& result) {
    const double game0 = scene_.time().time;
    runner_.Step(1);
    result.realSeconds += static_cast<double>(runner_.frameSeconds());
    result.gameSeconds += scene_.time().time - game0;
}

bool AutoplayRun::WaitForRound(AutoplayLevelResult& result) {
    double waited = 0.0;
    bool pressedPlay = false;
    while (!data_->isPlaying) {
        if (waited >= maxRealSecondsBetweenRounds) return false;
        // No round soon after the last control: a start screen waits for its play control.
        if (controls_ == Controls::ByRun && !pressedPlay && waited >= START_SCREEN_WAIT_SECONDS + controlPauseSeconds) {
            core_->PlayButtonPressed();
            pressedPlay = true;
        }
        Step(result);
        waited += runner_.frameSeconds();
    }
    return true;
}

AutoplayRun::Outcome AutoplayRun::PlayRound(AutoplayLevelResult& result) {
    GameData& d = *data_;
    RoundWatch watch;
    double roundSeconds = 0.0;
    while (d.isPlaying && roundSeconds < maxRealSecondsPerAttempt) {
        Step(result);
        roundSeconds += runner_.frameSeconds();
        watch.Observe(d, result);
    }
    if (d.isPlaying) {
        engine::Log::Warning(MODULE, "a round ran past its time limit; counted as lost");
        core_->GameOver();
    }
    const bool passed = d.CanAim;  // a lost round leaves the player unable to aim
    // The disc comes down and the end-of-round screens show, as a player would watch them.
    if (controls_ == Controls::ByRun) {
        for (double t = 0.0; t < controlPauseSeconds; t += runner_.frameSeconds()) {
            Step(result);
            watch.Observe(d, result);
        }
    }
    return passed ? Outcome::Passed : Outcome::Lost;
}

// The restart control of the end panels: a lost game at a scoring level goes through the start
// screen, anything else replays at once.
void AutoplayRun::Restart() {
    if (data_->userData.level >= data_->startScoringFromLevel && data_->GameState == GameState::GameLose)
        core_->GoToStartScreenRestart();
    else
        core_->Restart();
}

// The continue control of the level-passed panel: after a won league or championship the start
// screen comes first, otherwise the next level plays at once.
void AutoplayRun::Continue() {
    const bool viaStartScreen =
        data_->userData.level >= data_->startScoringFromLevel &&
        (data_->GameState == GameState::LeagueWin || data_->GameState == GameState::ChampionshipWin);
    if (viaStartScreen)
        core_->GoToStartScreenNextLevel();
    else
        core_->NextLevel();
}

std::vector<AutoplayLevelResult> AutoplayRun::Play(int levels,
                                                   const std::function<void(const AutoplayLevelResult&)>& onLevel) {
    std::vector<AutoplayLevelResult> results;
    if (!ready()) {
        engine::Log::Error(MODULE, "the scene has no data hub or round controller to play");
        return results;
    }
    for (int n = 0; n < levels; ++n) {
        AutoplayLevelResult result;
        result.level = data_->userData.level;
        bool stuck = false;
        while (result.attempts < MAX_ATTEMPTS) {
            if (!WaitForRound(result)) {
                engine::Log::Error(MODULE, "no round started after the last control; the run stops");
                stuck = true;
                break;
            }
            // The level number moves on with the continue control, so it is read as the round starts.
            if (result.attempts == 0) result.level = data_->userData.level;
            ++result.attempts;
            if (PlayRound(result) == Outcome::Passed) {
                result.passed = true;
                break;
            }
            if (controls_ == Controls::ByRun && result.attempts < MAX_ATTEMPTS) Restart();
        }
        if (stuck && result.attempts == 0) break;  // the next level never began: nothing to report of it
        results.push_back(result);
        if (onLevel) onLevel(result);
        if (!result.passed || stuck) break;
        if (controls_ == Controls::ByRun && n + 1 < levels) Continue();
    }
    return results;
}

std::string AutoplayRun::FormatLine(const AutoplayLevelResult& r) {
    char line[256];
    std::snprintf(line, sizeof line, "level %d: %s attempts=%d throws=%d risky=%d fever=%d real=%.1fs game=%.1fs",
                  r.level, r.passed ? "passed" : "not passed", r.attempts, r.throws, r.riskyPasses, r.feverThrows,
                  r.realSeconds, r.gameSeconds);
    return line;
}

int AutoplayRun::RunLevels(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed, int levels,
                           std::FILE* out, Controls controls) {
    AutoplayRun run(scene, runner, seed, controls);
    if (!run.ready()) {
        std::fputs("autoplay: the scene has no game to play\n", out);
        return 1;
    }
    const auto results = run.Play(levels, [out](const AutoplayLevelResult& r) {
        std::fprintf(out, "%s\n", FormatLine(r).c_str());
        std::fflush(out);
    });
    const bool allPassed = static_cast<int>(results.size()) == levels &&
                           std::all_of(results.begin(), results.end(), [](const auto& r) { return r.passed; });
    return allPassed ? 0 : 1;
}

}  // namespace huck

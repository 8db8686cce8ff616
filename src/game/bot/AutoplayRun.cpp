#include "game/bot/AutoplayRun.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/GameObject.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameData.hpp"
#include "game/core/GameState.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

namespace {

constexpr const char* MODULE = "autoplay";
constexpr double START_SCREEN_WAIT_SECONDS = 0.5;  // real seconds without a round: a start screen waits

// Counts what happens in a round by watching the data hub frame by frame.
struct RoundWatch {
    bool wasFlying = false;
    bool wasFever = false;
    std::set<std::uint32_t> words;

    void Observe(GameData& d, AutoplayLevelResult& r) {
        const Frisbee* disc = d.CurrentFrisbee.Get();
        const bool flying = disc && disc->isThrowed;
        if (flying && !wasFlying) ++r.throws;
        wasFlying = flying;
        if (d.IsLastThrowWasFeverThrow && !wasFever) ++r.feverThrows;
        wasFever = d.IsLastThrowWasFeverThrow;
        for (const auto& w : d.CurrentPerfectWords)
            if (w && words.insert(w->Slot()).second) ++r.riskyPasses;
    }
};

}  // namespace

AutoplayRun::AutoplayRun(engine::Scene& scene, engine::HeadlessRunner& runner, std::uint64_t seed)
    : scene_(scene), runner_(runner) {
    bot_ = &AutoplayBot::AddTo(scene_, seed);
    data_ = scene_.FindObjectOfType<GameData>();
    core_ = scene_.FindObjectOfType<GameCore>();
}

void AutoplayRun::StepRealSeconds(double seconds, AutoplayLevelResult& result) {
    const double game0 = scene_.time().time;
    const int frames = std::max(1, static_cast<int>(seconds / runner_.frameSeconds() + 0.5));
    runner_.Step(frames);
    result.realSeconds += frames * static_cast<double>(runner_.frameSeconds());
    result.gameSeconds += scene_.time().time - game0;
}

void AutoplayRun::PressPlayIfWaiting(AutoplayLevelResult& result) {
    double waited = 0.0;
    while (!data_->isPlaying && waited < START_SCREEN_WAIT_SECONDS) {
        StepRealSeconds(runner_.frameSeconds(), result);
        waited += runner_.frameSeconds();
    }
    if (data_->isPlaying) return;
    // A start screen waits: its play control, after a look at it.
    StepRealSeconds(controlPauseSeconds, result);
    core_->PlayButtonPressed();
}

AutoplayRun::Outcome AutoplayRun::PlayRound(AutoplayLevelResult& result) {
    GameData& d = *data_;
    PressPlayIfWaiting(result);
    ++result.attempts;
    RoundWatch watch;
    double roundSeconds = 0.0;
    while (d.isPlaying && roundSeconds < maxRealSecondsPerAttempt) {
        StepRealSeconds(runner_.frameSeconds(), result);
        roundSeconds += runner_.frameSeconds();
        watch.Observe(d, result);
    }
    if (d.isPlaying) {
        engine::Log::Warning(MODULE, "a round ran past its time limit; counted as lost");
        core_->GameOver();
    }
    const bool passed = d.CanAim;  // a lost round leaves the player unable to aim
    // The disc comes down and the end-of-round screens show, as a player would watch them.
    for (double t = 0.0; t < controlPauseSeconds; t += runner_.frameSeconds()) {
        StepRealSeconds(runner_.frameSeconds(), result);
        watch.Observe(d, result);
    }
    return passed ? Outcome::Passed : Outcome::Lost;
}

// The restart control of the end panels: a lost game at a scoring level goes through the start
// screen, anything else replays at once.
void AutoplayRun::Restart() {
    if (data_->userData.level >= data_->startScoringFromLevel && data_->GameState == GameState::GameLoose)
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
        while (result.attempts < MAX_ATTEMPTS) {
            if (PlayRound(result) == Outcome::Passed) {
                result.passed = true;
                break;
            }
            if (result.attempts < MAX_ATTEMPTS) Restart();
        }
        results.push_back(result);
        if (onLevel) onLevel(result);
        if (!result.passed) break;
        if (n + 1 < levels) Continue();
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
                           std::FILE* out) {
    AutoplayRun run(scene, runner, seed);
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

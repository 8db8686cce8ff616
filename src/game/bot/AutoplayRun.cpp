#include "game/bot/AutoplayRun.hpp"

#include <cstdio>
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

namespace huck {

namespace {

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
    scene_.Build([&] { bot_ = &scene_.CreateGameObject("AutoplayBot").AddComponent<AutoplayBot>(); });
    bot_->Seed(seed);
}

void AutoplayRun::StepRealSeconds(double seconds, AutoplayLevelResult& result) {
    const double game0 = scene_.time().time;
    const int frames = static_cast<int>(seconds / runner_.frameSeconds() + 0.5);
    runner_.Step(frames);
    result.realSeconds += frames * static_cast<double>(runner_.frameSeconds());
    result.gameSeconds += scene_.time().time - game0;
}

void AutoplayRun::PressPlayIfWaiting(AutoplayLevelResult& result) {
    GameData* d = scene_.FindObjectOfType<GameData>();
    GameCore* core = scene_.FindObjectOfType<GameCore>();
    double waited = 0.0;
    while (!d->isPlaying && waited < START_SCREEN_WAIT_SECONDS) {
        StepRealSeconds(runner_.frameSeconds(), result);
        waited += runner_.frameSeconds();
    }
    if (d->isPlaying) return;
    StepRealSeconds(controlPauseSeconds, result);
    core->PlayButtonPressed();
}

AutoplayRun::Outcome AutoplayRun::PlayRound(AutoplayLevelResult& result) {
    GameData& d = *scene_.FindObjectOfType<GameData>();
    PressPlayIfWaiting(result);
    ++result.attempts;
    RoundWatch watch;
    double roundSeconds = 0.0;
    while (d.isPlaying && roundSeconds < maxRealSecondsPerAttempt) {
        StepRealSeconds(runner_.frameSeconds(), result);
        roundSeconds += runner_.frameSeconds();
        watch.Observe(d, result);
    }
    // Let the disc come down and the end-of-round screens show, as a player would watch them.
    const bool passed = !d.isPlaying && d.CanAim;
    for (int i = 0; i < static_cast<int>(controlPauseSeconds / runner_.frameSeconds()); ++i) {
        StepRealSeconds(runner_.frameSeconds(), result);
        watch.Observe(d, result);
    }
    if (d.isPlaying) {
        engine::Log::Warning("autoplay", "a round ran past its time limit; counted as lost");
        scene_.FindObjectOfType<GameCore>()->GameOver();
        return Outcome::Lost;
    }
    return passed ? Outcome::Passed : Outcome::Lost;
}

// The restart control of the end panels: a lost game at a scoring level goes through the start
// screen, anything else replays at once.
void AutoplayRun::Restart() {
    GameData& d = *scene_.FindObjectOfType<GameData>();
    GameCore& core = *scene_.FindObjectOfType<GameCore>();
    if (d.userData.level >= d.startScoringFromLevel && d.GameState == GameState::GameLoose)
        core.GoToStartScreenRestart();
    else
        core.Restart();
}

// The continue control of the level-passed panel: after a won league or championship the start
// screen comes first, otherwise the next level plays at once.
void AutoplayRun::Continue() {
    GameData& d = *scene_.FindObjectOfType<GameData>();
    GameCore& core = *scene_.FindObjectOfType<GameCore>();
    const bool viaStartScreen = d.userData.level >= d.startScoringFromLevel &&
                                (d.GameState == GameState::LeagueWin || d.GameState == GameState::ChampionshipWin);
    if (viaStartScreen)
        core.GoToStartScreenNextLevel();
    else
        core.NextLevel();
}

std::vector<AutoplayLevelResult> AutoplayRun::Play(int levels,
                                                   const std::function<void(const AutoplayLevelResult&)>& onLevel) {
    std::vector<AutoplayLevelResult> results;
    GameData& d = *scene_.FindObjectOfType<GameData>();
    for (int n = 0; n < levels; ++n) {
        AutoplayLevelResult result;
        result.level = d.userData.level;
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
    std::snprintf(line, sizeof line,
                  "level %d: %s attempts=%d throws=%d risky=%d fever=%d real=%.1fs game=%.1fs", r.level,
                  r.passed ? "passed" : "not passed", r.attempts, r.throws, r.riskyPasses, r.feverThrows,
                  r.realSeconds, r.gameSeconds);
    return line;
}

}  // namespace huck

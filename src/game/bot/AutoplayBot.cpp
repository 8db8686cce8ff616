#include "game/bot/AutoplayBot.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/core/DragCurve.hpp"
#include "game/core/GameInput.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

namespace {

constexpr float VELOCITY_SMOOTHING = 0.35f;  // weight of the newest measurement
constexpr float AT_TARGET_PIXELS = 1.0f;
constexpr int FRAMES_FOR_AIM_TO_START = 3;
constexpr float DELAY_LEARNING = 0.5f;
constexpr double GIVE_UP_WAITING_FOR_RELEASE = 5.0;  // game seconds
constexpr float SHUTTLE_SPEED = 1.0f;  // sideways speed, world units per game second, of a figure going across

// The horizontal reach of an obstacle's collider, world units.
float ObstacleRadius(const engine::Collider& c) {
    const glm::vec3 scale = c.transform().lossyScale();
    const engine::ColliderShape shape = c.shape();
    switch (shape.kind) {
        case engine::ColliderShape::Kind::Box:
            return 0.5f * std::sqrt(shape.size.x * shape.size.x * scale.x * scale.x +
                                    shape.size.z * shape.size.z * scale.z * scale.z);
        case engine::ColliderShape::Kind::Sphere:
        case engine::ColliderShape::Kind::Capsule:
            return shape.radius * std::max(std::abs(scale.x), std::abs(scale.z));
    }
    return 0.5f;
}

}  // namespace

AutoplayBot& AutoplayBot::AddTo(engine::Scene& scene, std::uint64_t seed) {
    AutoplayBot* bot = nullptr;
    scene.Build([&] { bot = &scene.CreateGameObject("AutoplayBot").AddComponent<AutoplayBot>(); });
    bot->Seed(seed);
    return *bot;
}

void AutoplayBot::Awake() {
    planner.comfortableClearance = comfortableClearance;
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameInput) gameInput = FindObjectOfType<GameInput>();
    if (!gameCamera) gameCamera = FindObjectOfType<GameCamera>();
}

float AutoplayBot::Scatter() {
    // A rough bell: the mean of three uniforms, scaled to the spread.
    const float u = (random_.Value() + random_.Value() + random_.Value()) / 3.0f - 0.5f;
    return u * 2.0f * 1.7f * aimScatterPixels;
}

void AutoplayBot::ListLevelObjects() const {
    const Level* level = gameData ? gameData->currentLevel.Get() : nullptr;
    const std::uint32_t slot = level ? level->Slot() : 0;
    const std::uint32_t generation = level ? level->Generation() : 0;
    const auto gone = [](const auto& ref) { return !ref; };
    const bool stale = std::any_of(figures_.begin(), figures_.end(), gone) ||
                       std::any_of(obstacles_.begin(), obstacles_.end(), gone);
    if (listed_ && !stale && slot == listedLevelSlot_ && generation == listedLevelGeneration_) return;
    listed_ = true;
    listedLevelSlot_ = slot;
    listedLevelGeneration_ = generation;
    // Figures and obstacles are built with their level, so the lists hold until the level changes or
    // one of them is removed; they are looked for among the level's own objects, not the whole scene's
    // (which holds two levels while one replaces the other).
    // Those of a level being removed (a new level is built before the old one goes) are left out, or
    // their going would call for a second walk over the scene in the next frame.
    std::vector<Stickman*> figures;
    std::vector<engine::Collider*> colliders;
    if (level) {
        level->gameObject().GetComponentsInChildren<Stickman>(figures, true);
        level->gameObject().GetComponentsInChildren<engine::Collider>(colliders, true);
    } else {
        figures = FindObjectsOfType<Stickman>(true);
        colliders = FindObjectsOfType<engine::Collider>(true);
    }
    figures_.clear();
    for (Stickman* s : figures)
        if (!s->gameObject().isDestroying()) figures_.emplace_back(s);
    obstacles_.clear();
    for (engine::Collider* c : colliders)
        if (c->gameObject().CompareTag(GameData::ObstacleTag) && !c->gameObject().isDestroying())
            obstacles_.emplace_back(c);
}

void AutoplayBot::TrackFigures() {
    const double now = Time().time;
    ListLevelObjects();
    // Figures that are gone leave their tracks behind; their slots may serve new figures.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (engine::Object::Resolve(it->first, it->second.generation))
            ++it;
        else
            it = tracks_.erase(it);
    }
    for (const engine::Ref<Stickman>& figure : figures_) {
        Stickman* s = figure.Get();
        if (!s || !s->gameObject().activeInHierarchy() || !s->isOpponent) continue;
        Track& t = tracks_[s->Slot()];
        if (t.generation != s->Generation()) t = Track{s->Generation()};
        const glm::vec3 p = s->BodyPosition();
        if (t.seen && now > t.time) {
            const glm::vec3 v = (p - t.position) / static_cast<float>(now - t.time);
            // A turn across the field: its sideways speed changes sign.
            if (std::abs(v.x) > SHUTTLE_SPEED && std::abs(t.velocity.x) > SHUTTLE_SPEED && v.x * t.velocity.x < 0.0f) {
                if (t.turns == 0) {
                    const float mirrored = 2.0f * t.firstPosition.x - p.x;
                    t.minTurnX = std::min(p.x, mirrored);
                    t.maxTurnX = std::max(p.x, mirrored);
                } else if (p.x < t.firstPosition.x) {
                    t.minTurnX = p.x;
                } else {
                    t.maxTurnX = p.x;
                }
                ++t.turns;
                t.velocity = v;
            } else {
                t.velocity = t.velocity + (v - t.velocity) * VELOCITY_SMOOTHING;
            }
        }
        if (!t.seen) t.firstPosition = p;
        if (!t.seen || now > t.time) {
            t.position = p;
            t.time = now;
            t.seen = true;
        }
    }
}

AimSituation AutoplayBot::CurrentSituation(float extraDelay) const {
    AimSituation s;
    FillSituation(s, extraDelay);
    return s;
}

void AutoplayBot::FillSituation(AimSituation& s, float extraDelay) const {
    // Afresh, but the hazards' storage is kept: an allocation here may land the allocator's tidying
    // after a level's teardown (about a millisecond) on an aiming frame.
    std::vector<AimHazard> hazards = std::move(s.hazards);
    hazards.clear();
    s = AimSituation{};
    s.hazards = std::move(hazards);
    GameData& d = *gameData;
    Stickman* thrower = d.CurrentStickman();
    Stickman* receiver = d.isFinish() ? nullptr : d.NextStickman();
    if (!thrower || !receiver) return;
    const LineManager* line = d.LineManager().Get();
    const float lift = line ? line->yOffset : 2.0f;
    s.start = thrower->transform().position() + glm::vec3(0.0f, lift, 0.0f);
    s.finish = receiver->transform().position() + glm::vec3(0.0f, lift, 0.0f);
    s.vertexCount = line ? line->vertexCount : 29;
    const float c = gameCamera ? gameCamera->SpeedModifierCoeff() : 1.0f;
    s.discSpeed = d.FrisbeeSpeed() * Frisbee::SpeedFactor(c);
    s.releaseDelay = releaseDelayEstimate_ + extraDelay;
    ListLevelObjects();
    for (const engine::Ref<Stickman>& ref : figures_) {
        const Stickman* figure = ref.Get();
        if (!figure || !figure->gameObject().activeInHierarchy() || !figure->isOpponent) continue;
        AimHazard h;
        h.position = figure->BodyPosition();
        auto it = tracks_.find(figure->Slot());
        if (it != tracks_.end() && it->second.generation == figure->Generation()) {
            const Track& t = it->second;
            h.velocity = t.velocity;
            // Seen turning back across the field: it shuttles.
            h.shuttles = t.turns >= 1 && t.maxTurnX - t.minTurnX > 1.0f && std::abs(t.velocity.z) < SHUTTLE_SPEED;
            h.shuttleMinX = t.minTurnX;
            h.shuttleMaxX = t.maxTurnX;
        }
        h.radius = figureReach;
        s.hazards.push_back(h);
    }
    for (const engine::Ref<engine::Collider>& ref : obstacles_) {
        const engine::Collider* c2 = ref.Get();
        if (!c2 || !c2->gameObject().activeInHierarchy() || c2->isTrigger) continue;
        s.hazards.push_back({c2->transform().position(), glm::vec3(0.0f), ObstacleRadius(*c2) + obstacleMargin});
    }
}

void AutoplayBot::UpdatePlan(float extraDelay) {
    FillSituation(situation_, extraDelay);
    const AimSituation& situation = situation_;
    const AimChoice best = planner.Choose(situation);
    if (!hasPlan_) {
        plan_ = best;
        hasPlan_ = true;
        return;
    }
    plan_.clearance = planner.Clearance(situation, plan_.bend);
    if (planner.Score(best.clearance, best.bend) > planner.Score(plan_.clearance, plan_.bend) + switchMargin)
        plan_ = best;
}

float AutoplayBot::FingerXFor(float bend) const {
    const float factor = gameInput ? gameInput->LerpedInputModifier() : 0.1f;
    const float limit = gameInput ? gameInput->limit : 500.0f;
    const float modifier = gameInput ? gameInput->modifier : 5.0f;
    const float dx = factor > 0.0f ? DragCurve::Invert(std::abs(bend) / factor, limit, modifier) : 0.0f;
    // A positive bend needs the finger left of where it touched down.
    const float signedDx = bend >= 0.0f ? dx : -dx;
    const float width = static_cast<float>(scene().screenWidth());
    return std::clamp(fingerStart_.x - signedDx + scatter_, 1.0f, width - 1.0f);
}

bool AutoplayBot::CanStart() const {
    const GameData& d = *gameData;
    return d.isPlaying && d.CanAim && !d.isAiming;
}

void AutoplayBot::Press() {
    const glm::vec2 screen(static_cast<float>(scene().screenWidth()), static_cast<float>(scene().screenHeight()));
    fingerStart_ = pressPointShare * screen + glm::vec2(Uniform(-pressSpreadPixels, pressSpreadPixels),
                                                        Uniform(-pressSpreadPixels, pressSpreadPixels));
    finger_ = fingerStart_;
    scatter_ = Scatter();
    Input().QueuePointerDown(finger_);
}

bool AutoplayBot::DragToward(float targetX) {
    const float step = dragPixelsPerSecond * Time().unscaledDeltaTime;
    finger_.x += std::clamp(targetX - finger_.x, -step, step);
    Input().QueuePointerMove(finger_);
    return std::abs(targetX - finger_.x) <= AT_TARGET_PIXELS;
}

void AutoplayBot::OnEnable() { throwCoroutine = StartRoutine(ThrowCoroutine()); }

void AutoplayBot::Update() {
    if (gameData) TrackFigures();
    // The look is measured as the sum of the frames' real times, the measure the bot's timing was
    // tuned with (over 1.2 s it comes out a frame longer than the clock's difference).
    if (looking_) lookedSeconds_ += Time().unscaledDeltaTime;
}

engine::Routine AutoplayBot::ThrowCoroutine() {
    for (;;) {
        co_await engine::NextFrame();
        hasPlan_ = false;
        if (!gameData || !CanStart() || Input().GetPointer()) continue;

        // Think: a human moment's look at the field. Then press when a lane will be open by the time
        // the disc flies, or when waiting longer is no use.
        looking_ = true;
        lookedSeconds_ = 0.0f;
        co_await engine::RealSeconds(Uniform(thinkSecondsMin, thinkSecondsMax));
        bool press = false;
        for (; CanStart(); co_await engine::NextFrame()) {
            UpdatePlan(pressToLiftSeconds);
            if (plan_.clearance >= openingClearance || lookedSeconds_ >= waitForOpeningSeconds) {
                press = true;
                break;
            }
        }
        looking_ = false;
        if (!press) continue;
        Press();

        // Drag frame by frame to the target, hold a moment, lift.
        int framesSincePress = 0;
        float aimedSeconds = 0.0f;   // real time since the press
        float holdSeconds = -1.0f;   // real time left to hold; negative while dragging
        bool lifted = false;
        while (!lifted) {
            co_await engine::NextFrame();
            if (!gameData->isPlaying) {
                Input().QueuePointerUp(finger_);
                break;
            }
            ++framesSincePress;
            aimedSeconds += Time().unscaledDeltaTime;
            if (!gameData->isAiming) {
                if (framesSincePress <= FRAMES_FOR_AIM_TO_START) continue;
                // The press did not start an aim (the disc was taken meanwhile): lift and start over.
                Input().QueuePointerUp(finger_);
                break;
            }
            const bool holding = holdSeconds >= 0.0f;
            UpdatePlan(holding ? holdSeconds * Time().timeScale : pressToLiftSeconds * 0.5f);
            const bool atTarget = DragToward(FingerXFor(plan_.bend));
            if (!holding) {
                if (atTarget) holdSeconds = Uniform(holdSecondsMin, holdSecondsMax);
                continue;
            }
            holdSeconds = std::max(holdSeconds - Time().unscaledDeltaTime, 0.0f);
            // A lane that closed while aiming: hold on for it to open again, as long as is sensible.
            const bool open = plan_.clearance >= releaseClearance || aimedSeconds >= maxAimSeconds;
            if (holdSeconds <= 0.0f && atTarget && open) {
                Input().QueuePointerUp(finger_);
                lifted = true;
            }
        }
        if (!lifted) continue;

        // Learn how long the throw clip holds the disc after the finger lifts.
        const double liftedAt = Time().time;
        for (;;) {
            co_await engine::NextFrame();
            const Frisbee* disc = gameData->CurrentFrisbee.Get();
            if (disc && disc->isThrowed) {
                const auto delay = static_cast<float>(Time().time - liftedAt);
                releaseDelayEstimate_ += (delay - releaseDelayEstimate_) * DELAY_LEARNING;
                ++releases_;
                break;
            }
            if (!gameData->isPlaying || Time().time - liftedAt > GIVE_UP_WAITING_FOR_RELEASE) break;
        }
    }
}

}  // namespace huck

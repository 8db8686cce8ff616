#include "game/bot/AutoplayBot.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/core/DragCurve.hpp"
#include "game/core/GameData.hpp"
#include "game/core/GameInput.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"

namespace huck {

namespace {

constexpr float VELOCITY_SMOOTHING = 0.35f;  // weight of the newest measurement
constexpr float AT_TARGET_PIXELS = 1.0f;
constexpr int FRAMES_FOR_AIM_TO_START = 3;

// The horizontal reach of an obstacle's collider, world units.
float ObstacleRadius(const engine::Collider& c) {
    const glm::vec3 scale = c.transform().lossyScale();
    const float s = std::max(std::abs(scale.x), std::abs(scale.z));
    const engine::ColliderShape shape = c.shape();
    switch (shape.kind) {
        case engine::ColliderShape::Kind::Box:
            return 0.5f * std::sqrt(shape.size.x * shape.size.x * scale.x * scale.x +
                                    shape.size.z * shape.size.z * scale.z * scale.z);
        case engine::ColliderShape::Kind::Sphere:
        case engine::ColliderShape::Kind::Capsule:
            return shape.radius * s;
    }
    return 0.5f;
}

}  // namespace

void AutoplayBot::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameInput) gameInput = FindObjectOfType<GameInput>();
    if (!gameCamera) gameCamera = FindObjectOfType<GameCamera>();
}

float AutoplayBot::Scatter() {
    // A rough bell: the mean of three uniforms, scaled to the spread.
    const float u = (random_.Value() + random_.Value() + random_.Value()) / 3.0f - 0.5f;
    return u * 2.0f * 1.7f * aimScatterPixels;
}

void AutoplayBot::TrackFigures() {
    const double now = Time().time;
    for (Stickman* s : FindObjectsOfType<Stickman>()) {
        if (!s->isOpponent) continue;
        Track& t = tracks_[s->Slot()];
        const glm::vec3 p = s->BodyPosition();
        if (t.seen && now > t.time) {
            const glm::vec3 v = (p - t.position) / static_cast<float>(now - t.time);
            t.velocity = t.velocity + (v - t.velocity) * VELOCITY_SMOOTHING;
        }
        if (!t.seen || now > t.time) {
            t.position = p;
            t.time = now;
            t.seen = true;
        }
    }
}

AimSituation AutoplayBot::CurrentSituation() const {
    AimSituation s;
    GameData& d = *gameData;
    Stickman* thrower = d.CurrentStickman();
    Stickman* receiver = d.isFinish() ? nullptr : d.NextStickman();
    if (!thrower || !receiver) return s;
    LineManager* line = d.LineManager();
    const float lift = line ? line->yOffset : 2.0f;
    s.start = thrower->transform().position() + glm::vec3(0.0f, lift, 0.0f);
    s.finish = receiver->transform().position() + glm::vec3(0.0f, lift, 0.0f);
    s.vertexCount = line ? line->vertexCount : 29;
    const float c = gameCamera ? gameCamera->SpeedModifierCoeff() : 1.0f;
    s.discSpeed = d.FrisbeeSpeed() * Frisbee::SpeedFactor(c);
    s.releaseDelay = releaseDelayEstimate_;
    for (Stickman* figure : FindObjectsOfType<Stickman>()) {
        if (!figure->isOpponent) continue;
        AimHazard h;
        h.position = figure->BodyPosition();
        auto it = tracks_.find(figure->Slot());
        if (it != tracks_.end()) h.velocity = it->second.velocity;
        h.radius = figureReach;
        s.hazards.push_back(h);
    }
    for (engine::Collider* c2 : FindObjectsOfType<engine::Collider>()) {
        if (!c2->gameObject().CompareTag(GameData::ObstackleTag) || c2->isTrigger) continue;
        s.hazards.push_back({c2->transform().position(), glm::vec3(0.0f), ObstacleRadius(*c2) + obstacleMargin});
    }
    return s;
}

float AutoplayBot::TargetFingerX() {
    const AimChoice choice = planner.Choose(CurrentSituation());
    const float factor = gameInput ? gameInput->LerpedInputModifier() : 0.1f;
    const float limit = gameInput ? gameInput->limit : 500.0f;
    const float modifier = gameInput ? gameInput->modifier : 5.0f;
    const float dx = factor > 0.0f ? DragCurve::Invert(std::abs(choice.bend) / factor, limit, modifier) : 0.0f;
    // A positive bend needs the finger left of where it touched down.
    const float signedDx = choice.bend >= 0.0f ? dx : -dx;
    const float width = static_cast<float>(scene().screenWidth());
    return std::clamp(fingerStart_.x - signedDx + scatter_, 1.0f, width - 1.0f);
}

void AutoplayBot::Reset() {
    phase_ = Phase::Idle;
    timer_ = 0.0f;
}

void AutoplayBot::Update() {
    if (!gameData) return;
    TrackFigures();
    GameData& d = *gameData;
    engine::Input& input = Input();
    const float realDt = Time().unscaledDeltaTime;
    Frisbee* disc = d.CurrentFrisbee.Get();

    // Learn how long the throw clip holds the disc after the finger lifts.
    if (phase_ == Phase::Released) {
        if (disc && disc->isThrowed) {
            releaseDelayEstimate_ += (static_cast<float>(Time().time - releaseGameTime_) - releaseDelayEstimate_) * 0.5f;
            ++releases_;
            Reset();
        } else if (!d.isPlaying || Time().time - releaseGameTime_ > 5.0) {
            Reset();
        }
        return;
    }

    const bool canStart = d.isPlaying && d.CanAim && !d.isAiming;
    if (!d.isPlaying && (phase_ == Phase::Dragging || phase_ == Phase::Holding)) {
        input.QueuePointerUp(finger_);
        Reset();
        return;
    }

    switch (phase_) {
        case Phase::Idle:
            if (canStart && !input.GetPointer()) {
                phase_ = Phase::Thinking;
                timer_ = thinkSecondsMin + (thinkSecondsMax - thinkSecondsMin) * random_.Value();
            }
            break;
        case Phase::Thinking:
            if (!canStart) {
                Reset();
                break;
            }
            timer_ -= realDt;
            if (timer_ <= 0.0f) {
                fingerStart_ = pressPoint + glm::vec2((random_.Value() - 0.5f) * 2.0f * pressSpreadPixels,
                                                      (random_.Value() - 0.5f) * 2.0f * pressSpreadPixels);
                finger_ = fingerStart_;
                scatter_ = Scatter();
                input.QueuePointerDown(finger_);
                framesSincePress_ = 0;
                phase_ = Phase::Dragging;
            }
            break;
        case Phase::Dragging:
        case Phase::Holding: {
            ++framesSincePress_;
            if (!d.isAiming) {
                if (framesSincePress_ > FRAMES_FOR_AIM_TO_START) {
                    // The press did not start an aim (the disc was taken meanwhile): lift and start over.
                    input.QueuePointerUp(finger_);
                    Reset();
                }
                break;
            }
            const float target = TargetFingerX();
            const float step = dragPixelsPerSecond * realDt;
            const float gap = target - finger_.x;
            finger_.x += std::clamp(gap, -step, step);
            input.QueuePointerMove(finger_);
            if (phase_ == Phase::Dragging && std::abs(target - finger_.x) <= AT_TARGET_PIXELS) {
                phase_ = Phase::Holding;
                timer_ = holdSecondsMin + (holdSecondsMax - holdSecondsMin) * random_.Value();
            } else if (phase_ == Phase::Holding) {
                timer_ -= realDt;
                if (timer_ <= 0.0f) {
                    input.QueuePointerUp(finger_);
                    releaseGameTime_ = Time().time;
                    phase_ = Phase::Released;
                }
            }
            break;
        }
        case Phase::Released:
            break;
    }
}

}  // namespace huck

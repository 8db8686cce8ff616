#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/services/Services.hpp"
#include "game/data/VibrationSetting.hpp"
#include "game/playfield/PerfectWord.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "support/FigureHand.hpp"
#include "support/RoundScene.hpp"

namespace huck_test {

// Vibration on for the haptic cues, whatever the data hub offers.
class VibrationSwitchOn final : public engine::Component, public huck::VibrationSetting {
public:
    bool Vibration() const override { return true; }
};

// Where the figures and obstacles of a throw test stand, in world coordinates (the level is placed
// at the origin). Ten teammates, one per zone.
struct ThrowLayout {
    std::vector<glm::vec3> teammates;
    std::vector<glm::vec3> opponents;
    std::vector<glm::vec3> obstacles;  // boxes of OBSTACLE_SIZE standing on the ground
};

constexpr float FIGURE_RADIUS = 0.42f;
constexpr float FIGURE_HEIGHT = 2.3f;
constexpr float RISK_RADIUS = 1.6f;
constexpr float RISK_HEIGHT = 1.5f;
constexpr glm::vec3 OBSTACLE_SIZE{1.0f, 3.0f, 1.0f};

// A figure as the game's figures are for the disc: a kinematic body, a capsule on a child with the
// figure's tag, a hand, and for an opponent a risk zone tagged "Perfect" around the upper body.
inline huck::Stickman& BuildFigure(engine::Scene& scene, engine::Transform* parent, const glm::vec3& at,
                                   bool opponent) {
    engine::GameObject& figure = scene.CreateGameObject(opponent ? "opponent" : "stickman", parent);
    figure.tag = opponent ? huck::GameData::OpponentTag : huck::GameData::StickmanTag;
    figure.transform().SetPosition(at);
    auto& body = figure.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    engine::GameObject& collider = scene.CreateGameObject("collider", &figure.transform());
    collider.tag = figure.tag;
    auto& capsule = collider.AddComponent<engine::CapsuleCollider>();
    capsule.radius = FIGURE_RADIUS;
    capsule.height = FIGURE_HEIGHT;
    capsule.center = {0.0f, FIGURE_HEIGHT * 0.5f, 0.0f};
    engine::GameObject& hand = scene.CreateGameObject("hand", &figure.transform());
    hand.transform().SetLocalPosition(HAND_OFFSET);
    if (opponent) {
        engine::GameObject& perfect = scene.CreateGameObject("perfect", &figure.transform());
        perfect.tag = huck::GameData::PerfectTag;
        perfect.transform().SetLocalPosition({0.0f, RISK_HEIGHT, 0.0f});
        auto& risk = perfect.AddComponent<engine::SphereCollider>();
        risk.radius = RISK_RADIUS;
        risk.isTrigger = true;
    }
    auto& stickman = figure.AddComponent<huck::Stickman>();
    stickman.attachPosition = &hand.transform();
    return stickman;
}

inline engine::Template ThrowLevel(const ThrowLayout& layout) {
    return engine::Template("throw_level", [layout](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        auto& level = root.AddComponent<huck::Level>();
        level.gameData = scene.FindObjectOfType<huck::GameData>();
        for (const glm::vec3& p : layout.teammates) {
            engine::GameObject& zoneObject = scene.CreateGameObject("zone", &root.transform());
            auto& zone = zoneObject.AddComponent<huck::Zone>();
            zone.stickman = &BuildFigure(scene, &zoneObject.transform(), p, false);
            level.zones.emplace_back(&zone);
        }
        for (const glm::vec3& p : layout.opponents) BuildFigure(scene, &root.transform(), p, true);
        for (const glm::vec3& p : layout.obstacles) {
            engine::GameObject& block = scene.CreateGameObject("obstacle", &root.transform());
            block.tag = huck::GameData::ObstacleTag;
            block.transform().SetPosition(p + glm::vec3(0.0f, OBSTACLE_SIZE.y * 0.5f, 0.0f));
            block.AddComponent<engine::BoxCollider>().size = OBSTACLE_SIZE;
        }
    });
}

// Teammates 15 apart along +z on the centre line: the one throw most tests look at goes from the
// start zone of level 1 (zone 3, at z = 45) to zone 4 (z = 60).
//
// The disc flies one physics step (0.6 at full speed) toward each aim point until it is within the
// arrival tolerance, at least one step per point, so where the points lie closer than a step (the
// middle of a short straight throw) it overshoots and turns back. A test that needs a clean pass
// through a zone boundary spaces the teammates wider.
inline ThrowLayout StraightLayout(float spacing = 15.0f) {
    ThrowLayout layout;
    for (int i = 0; i < 10; ++i) layout.teammates.push_back({0.0f, 0.0f, spacing * static_cast<float>(i)});
    return layout;
}

// The round scene with the game's own disc, aim line and floating word, on a level laid out by the
// test. Level 1 unless the test saves another record first.
class ThrowScene : public RoundScene {
public:
    static constexpr int START_ZONE = 3;  // level 1

    ThrowScene(engine::Services& context, const ThrowLayout& layout)
        : RoundScene(context, static_cast<int>(layout.teammates.size())) {
        data->easyLevelPrefabs = {ThrowLevel(layout)};
        data->levelPrefabs = {ThrowLevel(layout)};
        data->FrisbeePrefab = huck::ThrowPrefabs::FrisbeeTemplate();
        data->perfectWordPrefab = huck::ThrowPrefabs::PerfectWordTemplate();
        line = &huck::ThrowPrefabs::BuildAimLine(scene);
        data->lineManager = line;
        input = scene.FindObjectOfType<huck::GameInput>();
        camera = scene.FindObjectOfType<huck::GameCamera>();
        if (!huck::HapticManager::VibrationOn()) {
            scene.Build([&] { vibration = &scene.CreateGameObject("Vibration").AddComponent<VibrationSwitchOn>(); });
            huck::HapticManager::gameData = vibration;
        }
        haptics().ResetCounts();
    }

    engine::LocalHaptics& haptics() const {
        return dynamic_cast<engine::LocalHaptics&>(services.haptics());
    }
    huck::Frisbee& disc() const { return *data->CurrentFrisbee; }

    // Aims with the line as it stands, then lifts: the figure's throw clip would release the disc
    // now with the points handed over at the finger up.
    void AimAndRelease(float bend) {
        ASSERT_TRUE(data->isPlaying && data->CanAim);
        core->StartAiming();
        data->lineXModifier = bend;
        line->UpdateLine();
        // A full gauge turns the line into the fever arc at the release (the same construction).
        if (data->FeverProgression >= 1.0f) line->UpdateLineHammer();
        const std::vector<glm::vec3> points = line->PointList();
        core->StartFrisbeeThrow();
        releaseRotation = disc().transform().rotation();
        disc().MoveFrisbee(line->vertexCount, points);
        core->FrisbeeThrowed();
    }
    // Steps until the disc is back in a hand or the round has ended, at most `seconds` real time.
    void FlyOut(double seconds = 10.0) {
        runner->StepUntil([&] { return !data->isPlaying || !disc().isThrowed; },
                          static_cast<int>(seconds / runner->frameSeconds()));
    }

    huck::LineManager* line = nullptr;
    glm::quat releaseRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the disc's orientation in the hand at the last release
    huck::GameInput* input = nullptr;
    huck::GameCamera* camera = nullptr;
    VibrationSwitchOn* vibration = nullptr;
};

}  // namespace huck_test

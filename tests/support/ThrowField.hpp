#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "game/playfield/Zone.hpp"
#include "support/FigureHand.hpp"
#include "support/HubTest.hpp"

namespace huck_test {

// The data hub with a level of ten zones whose teammates stand where a test puts them, each with a
// hand (attach position) raised and in front of him, and the aim line.
class ThrowField : public HubTest {
protected:
    // Teammate i stands at positions[i] (ten of them).
    void BuildLevel(const std::vector<glm::vec3>& positions) {
        engine::Scene& scene = hub->scene;
        huck::Level* level = nullptr;
        scene.Build([&] {
            engine::GameObject& levelRoot = scene.CreateGameObject("Level");
            level = &levelRoot.AddComponent<huck::Level>();
            level->gameData = data;
            for (const glm::vec3& p : positions) {
                engine::GameObject& zoneObject = scene.CreateGameObject("Zone", &levelRoot.transform());
                auto& zone = zoneObject.AddComponent<huck::Zone>();
                engine::GameObject& figure = scene.CreateGameObject("Stickman", &zoneObject.transform());
                figure.tag = huck::GameData::StickmanTag;
                figure.transform().SetPosition(p);
                engine::GameObject& hand = scene.CreateGameObject("Hand", &figure.transform());
                hand.transform().SetLocalPosition(HAND_OFFSET);
                auto& stickman = figure.AddComponent<huck::Stickman>();
                stickman.attachPosition = &hand.transform();
                zone.stickman = &stickman;
                level->zones.emplace_back(zone);
                teammates.push_back(&stickman);
            }
        });
        data->SetCurrentLevel(level);
        line = &huck::ThrowPrefabs::BuildAimLine(scene);
        data->lineManager = line;
    }

    // Teammates 10 apart along +z, alternating 3 to the left and right of the centre line.
    void BuildZigZagLevel() {
        std::vector<glm::vec3> positions;
        for (int i = 0; i < 10; ++i) positions.push_back({i % 2 ? 3.0f : -3.0f, 0.0f, 10.0f * static_cast<float>(i)});
        BuildLevel(positions);
    }

    huck::LineManager* line = nullptr;
    std::vector<huck::Stickman*> teammates;
};

}  // namespace huck_test

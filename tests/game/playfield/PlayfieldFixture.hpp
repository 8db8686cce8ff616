#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Zone.hpp"
#include "support/HubTest.hpp"

namespace huck_test {

// The shipped playfield content, loaded once per test process.
inline const huck::PlayfieldLibrary& ShippedPlayfield() {
    static const std::optional<huck::PlayfieldLibrary> library = [] {
        std::vector<std::string> errors;
        auto lib = huck::PlayfieldLibrary::Load(HUCK_ASSETS_DIR, 10, errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        return lib;
    }();
    if (!library) throw std::runtime_error("the shipped playfield content does not load");
    return *library;
}

// A game scene's data hub with the shipped playfield templates handed to it.
class PlayfieldTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ShippedPlayfield().Apply(*data);
    }

    engine::Scene& scene() { return hub->scene; }
    void Step(int frames = 1) { hub->Step(frames); }
    // Steps whole frames of 1/60 s until `seconds` of game time (at time scale 1) have passed.
    void StepSeconds(double seconds) { hub->runner->StepSeconds(seconds); }

    // A level built the way the round flow builds it: the start zone set first, then the template
    // placed at the origin.
    huck::Level& SpawnLevel(const engine::Template& tmpl, int startZone) {
        data->CurrentZoneIndex = startZone;
        engine::GameObject& go = scene().Instantiate(tmpl, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        huck::Level* level = go.GetComponent<huck::Level>();
        data->currentLevel = level;
        return *level;
    }

    // A lone figure of the shipped template, standing at `position` facing +z.
    huck::Stickman& SpawnFigure(bool opponent, const glm::vec3& position) {
        const auto& lib = ShippedPlayfield();
        engine::GameObject& go =
            scene().Instantiate(opponent ? lib.opponent : lib.stickman, position, glm::quat(1, 0, 0, 0));
        return *go.GetComponent<huck::Stickman>();
    }
};

// The trigger a figure's animator holds (set and not yet taken), or empty.
inline bool HasTrigger(const huck::Stickman& s, const std::string& key) {
    return s.stickmanAnimator && s.stickmanAnimator->IsTriggerSet(key);
}

}  // namespace huck_test

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <optional>

#include "game/bot/AutoplayBot.hpp"
#include "game/playfield/Stickman.hpp"
#include "support/GameSceneFixture.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

class AutoplayBotTest : public huck_test::TempDataFolder {};

std::optional<AimHazard> HazardAt(const AimSituation& situation, const glm::vec3& position) {
    for (const AimHazard& h : situation.hazards)
        if (glm::distance(h.position, position) < 1e-4f) return h;
    return std::nullopt;
}

}  // namespace

// Object slots serve again once their object is gone; a defender built into a freed slot is a new
// figure, and the bot must not read the old one's movement into it.
TEST_F(AutoplayBotTest, AFigureInTheSlotOfARemovedOneStartsWithoutItsMovement) {
    huck_test::GameSceneRun s{*services};
    ASSERT_TRUE(s.built);
    s.Start();
    AutoplayBot& bot = AutoplayBot::AddTo(s.scene, 1);
    bot.thinkSecondsMin = bot.thinkSecondsMax = 1000.0f;  // it watches and never throws

    // A defender well aside of the lanes, shuttling 3 units to and fro at 6 units a second.
    const glm::vec3 home = s.data->CurrentStickman()->transform().position() + glm::vec3(25.0f, 0.0f, 0.0f);
    engine::GameObject* decoy = nullptr;
    Stickman* figure = nullptr;
    s.scene.Build([&] {
        decoy = &s.scene.CreateGameObject("decoy");
        decoy->transform().SetPosition(home);
        figure = &decoy->AddComponent<Stickman>();
        figure->isOpponent = true;
    });
    for (int frame = 0; frame < 150; ++frame) {
        const int phase = frame % 60;
        const float x = 0.1f * static_cast<float>(phase < 30 ? phase : 60 - phase);
        decoy->transform().SetPosition(home + glm::vec3(x, 0.0f, 0.0f));
        s.Step();
    }
    const glm::vec3 last = decoy->transform().position();
    const std::optional<AimHazard> seen = HazardAt(bot.CurrentSituation(), last);
    ASSERT_TRUE(seen.has_value());
    ASSERT_TRUE(seen->shuttles) << "the bot saw it turn back and forth";

    const std::uint32_t slot = figure->Slot();
    s.scene.Destroy(*figure);
    s.Step();  // removed at the end of the frame: the slot is free
    Stickman& fresh = decoy->AddComponent<Stickman>();
    fresh.isOpponent = true;
    ASSERT_EQ(fresh.Slot(), slot) << "the new figure takes the freed slot";
    s.Step();
    const std::optional<AimHazard> now = HazardAt(bot.CurrentSituation(), last);
    ASSERT_TRUE(now.has_value());
    EXPECT_FALSE(now->shuttles);
    EXPECT_EQ(now->velocity, glm::vec3(0.0f)) << "it has stood still since it was made";
}

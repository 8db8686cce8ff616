#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <optional>

#include "game/bot/AutoplayBot.hpp"
#include "game/core/GameInput.hpp"
#include "game/playfield/Level.hpp"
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
    // Built with the level, as the level's own figures are.
    ASSERT_TRUE(s.data->currentLevel);
    s.scene.Build([&] {
        decoy = &s.scene.CreateGameObject("decoy", &s.data->currentLevel->transform());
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
    AimSituation earlier = bot.CurrentSituation(0.5f);
    const std::optional<AimHazard> seen = HazardAt(earlier, last);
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

    // Planned from a situation kept from frame to frame: written over, nothing of the old one stays.
    earlier.hazards.push_back({});
    bot.FillSituation(earlier, 0.0f);
    const AimSituation afresh = bot.CurrentSituation();
    EXPECT_EQ(earlier.releaseDelay, afresh.releaseDelay);
    EXPECT_EQ(earlier.start, afresh.start);
    EXPECT_EQ(earlier.finish, afresh.finish);
    ASSERT_EQ(earlier.hazards.size(), afresh.hazards.size());
    for (std::size_t i = 0; i < afresh.hazards.size(); ++i) {
        const AimHazard& a = earlier.hazards[i];
        const AimHazard& b = afresh.hazards[i];
        EXPECT_TRUE(a.position == b.position && a.velocity == b.velocity && a.radius == b.radius &&
                    a.shuttles == b.shuttles && a.shuttleMinX == b.shuttleMinX && a.shuttleMaxX == b.shuttleMaxX)
            << "hazard " << i;
    }
}

// One throw through the finger, as a person gives it: a look of the set real time before pressing,
// a drag of at most the set speed over many frames to where the bend wants the finger, a hold there,
// and the lift that throws.
TEST_F(AutoplayBotTest, LooksPressesDragsFrameByFrameHoldsAndLifts) {
    huck_test::GameSceneRun s{*services};
    ASSERT_TRUE(s.built);
    s.Start();
    ASSERT_TRUE(s.data->isPlaying);
    AutoplayBot& bot = AutoplayBot::AddTo(s.scene, 2);
    bot.thinkSecondsMin = bot.thinkSecondsMax = 0.5f;
    bot.openingClearance = 0.0f;    // any lane will do: it presses once it has looked
    bot.dragPixelsPerSecond = 120.0f;  // 2 pixels a frame
    bot.aimScatterPixels = 300.0f;     // the finger stops far from where it pressed
    bot.holdSecondsMin = bot.holdSecondsMax = 0.5f;

    s.StepSeconds(0.45);
    EXPECT_FALSE(s.data->isAiming) << "pressed before its look";
    s.StepUntil([&] { return s.data->isAiming; }, 0.3, "never pressed");

    const float stepPixels = bot.dragPixelsPerSecond / 60.0f;
    float x = s.input->fingerCurrentPosition.x, travelled = 0.0f, largestStep = 0.0f;
    double stoppedAt = 0.0;
    s.StepUntil(
        [&] {
            const float now = s.input->fingerCurrentPosition.x;
            if (std::abs(now - x) > 0.0f) stoppedAt = s.scene.time().unscaledTime;
            largestStep = std::max(largestStep, std::abs(now - x));
            travelled += std::abs(now - x);
            x = now;
            return !s.data->isAiming;
        },
        10.0, "never lifted");
    EXPECT_GT(travelled, 10.0f * stepPixels) << "dragged over many frames";
    EXPECT_LE(largestStep, stepPixels + 0.01f) << "the finger never jumps";
    EXPECT_GE(s.scene.time().unscaledTime - stoppedAt, 0.45) << "held before lifting";
    s.StepUntil([&] { return bot.releases() == 1; }, 2.0, "the disc never left the hand");
}

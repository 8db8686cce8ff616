/*
 * Plays a built game scene with the bot and checks both what a run returns and what it prints. One
 * test has an AutoplayRun play level 1, then holds its result against the bot's own release count
 * and the formatted line. The other blocks the field, tunes a bot for speed and reads the report
 * back from a temporary file. Both stop at once if the scene was not built, since all later steps
 * use its objects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/physics/BoxCollider.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "game/playfield/Stickman.hpp"
#include "support/GameSceneFixture.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

namespace {

class AutoplayRunTest : public huck_test::TempDataFolder {};

// Rewinds first because writing leaves the position at the end of the text. A line longer than 255
// characters arrives in pieces, which the appending joins again. The file stays open for the
// caller to close.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    return text;
}

}  // namespace

TEST_F(AutoplayRunTest, BotPassesTheFirstLevelThroughTheFingerAndCountsIt) {
    huck_test::GameSceneRun s{*services};
    ASSERT_TRUE(s.built);
    AutoplayRun run(s.scene, *s.runner, 3);
    ASSERT_TRUE(run.ready());
    const auto results = run.Play(1);
    ASSERT_EQ(results.size(), 1u);
    const AutoplayLevelResult& r = results[0];
    EXPECT_EQ(r.level, 1);
    EXPECT_TRUE(r.passed);
    EXPECT_GE(r.attempts, 1);
    EXPECT_GE(r.throws, s.data->easyLevelsIndexes[0]) << "level 1 takes six throws";
    // Every throw the bot did not leave to a full gauge came from its finger.
    EXPECT_GE(run.bot().releases(), r.throws - r.feverThrows);
    EXPECT_NE(s.input->fingerStartPosition, glm::vec3(0.0f));
    EXPECT_GT(r.realSeconds, 0.0);
    EXPECT_GT(r.gameSeconds, 0.0);
    const std::string line = AutoplayRun::FormatLine(r);
    // Searching backwards from position 0 can match only there, so this tests how the line begins.
    EXPECT_EQ(line.rfind("level 1: passed attempts=", 0), 0u) << line;
    EXPECT_NE(line.find(" throws="), std::string::npos);
    EXPECT_NE(line.find(" risky="), std::string::npos);
    EXPECT_NE(line.find(" fever="), std::string::npos);
    EXPECT_NE(line.find(" real="), std::string::npos);
    EXPECT_NE(line.find(" game="), std::string::npos);
}

TEST_F(AutoplayRunTest, LevelLostTenTimesEndsTheRunWithAFailure) {
    huck_test::GameSceneRun s{*services};
    ASSERT_TRUE(s.built);
    s.Start();
    // A wall across the field just in front of the first thrower: every throw ends on it.
    const glm::vec3 thrower = s.data->CurrentStickman()->transform().position();
    s.scene.Build([&] {
        engine::GameObject& wall = s.scene.CreateGameObject("Wall");
        wall.tag = GameData::ObstacleTag;
        wall.transform().SetPosition(thrower + glm::vec3(0.0f, 2.0f, 2.5f));
        // Measured about the wall's position, the box reaches from 1 below to 5 above the
        // thrower's position and 40 to either side.
        wall.AddComponent<engine::BoxCollider>().size = {80.0f, 6.0f, 0.6f};
    });
    AutoplayBot& bot = AutoplayBot::AddTo(s.scene, 5);
    bot.thinkSecondsMin = bot.thinkSecondsMax = 0.05f;
    bot.waitForOpeningSeconds = 0.0f;
    bot.maxAimSeconds = 0.0f;
    bot.holdSecondsMin = bot.holdSecondsMax = 0.0f;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(AutoplayRun::RunLevels(s.scene, *s.runner, 5, 3, out), 1);
    const std::string text = ReadAll(out);
    std::fclose(out);
    // The space after 10 keeps a count such as 100 from matching.
    EXPECT_EQ(text.rfind("level 1: not passed attempts=10 ", 0), 0u) << text;
    EXPECT_EQ(text.find("level 2"), std::string::npos) << "the run ends at the level it could not pass";
    EXPECT_EQ(s.data->userData.level, 1);
}

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/HeadlessRunner.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/bot/AutoplayRun.hpp"
#include "support/PlayScene.hpp"
#include "support/TempDataFolder.hpp"

using namespace huck;

class AutoplayRunTest : public huck_test::TempDataFolder {};

TEST_F(AutoplayRunTest, Experiment) {
    huck_test::PlayScene s;
    AutoplayRun run(s.scene, *s.runner, 1);
    auto results = run.Play(6, [](const AutoplayLevelResult& r) { std::printf("%s\n", AutoplayRun::FormatLine(r).c_str()); });
}

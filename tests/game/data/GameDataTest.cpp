// The data hub's derived values: where a round starts, which level template plays, the fever throw's
// reach and height, the points to win, the reward offer and the random values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/Level.hpp"
#include "game/settings/HapticManager.hpp"
#include "support/HubTest.hpp"

using namespace huck;

namespace {

// Tests that ask about teammates, distances or the finish call BuildLevel first. Those about
// levels, scores, rewards or random values set the data directly and need no level.
class GameDataTest : public huck_test::HubTest {
protected:
    // A level of `zones` zones whose teammates stand 10 units apart along +z; the disc at the start.
    Level& BuildLevel(int zones = 10) {
        Level* level = nullptr;
        hub->scene.Build([&] {
            engine::GameObject& levelObject = hub->scene.CreateGameObject("Level");
            level = &levelObject.AddComponent<Level>();
            level->gameData = data;
            for (int i = 0; i < zones; ++i) {
                engine::GameObject& zoneObject =
                    hub->scene.CreateGameObject("Zone", &levelObject.transform());
                Zone& zone = zoneObject.AddComponent<Zone>();
                engine::GameObject& figure = hub->scene.CreateGameObject("Stickman", &zoneObject.transform());
                // Zone 0 stands at z = 0 and zone 9, the finish of a ten-zone level, at z = 90.
                // The distances expected in the tests follow from these positions.
                figure.transform().SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
                zone.stickman = &figure.AddComponent<Stickman>();
                level->zones.emplace_back(zone);
            }
            engine::GameObject& disc = hub->scene.CreateGameObject("Frisbee");
            data->CurrentFrisbee = &disc.AddComponent<Frisbee>();
        });
        // Handed over only after the build, when the list of zones is complete.
        data->SetCurrentLevel(level);
        return *level;
    }

    Stickman* TeammateOf(Level& level, int zone) { return level.ZoneAt(zone)->Stickman(); }
};

TEST_F(GameDataTest, StartZoneFollowsTheEasyTableThenTheOrdinaryCycle) {
    struct Case {
        int level, startZone;
    };
    // Levels 1 to 5 read the easy table 3, 3, 4, 4, 5. From level 6 on the cycle 4, 3, 2, 4, 1
    // repeats every five levels, so 11 and 16 start at zone 4 like level 6, and 15 at zone 1 like
    // level 10.
    const Case cases[] = {{1, 3}, {2, 3}, {3, 4},  {4, 4},  {5, 5},  {6, 4}, {7, 3},
                          {8, 2}, {9, 4}, {10, 1}, {11, 4}, {15, 1}, {16, 4}};
    for (const Case& c : cases) {
        data->userData.level = c.level;
        EXPECT_EQ(data->StartZoneIndexCalculated(), c.startZone) << "level " << c.level;
    }
}

TEST_F(GameDataTest, LevelTemplatesCycleThroughTheirLists) {
    // The templates build nothing, because only the name of the chosen one is checked. The list
    // lengths, 3 and 7, set where each cycle wraps.
    for (int i = 0; i < 3; ++i)
        data->easyLevelPrefabs.emplace_back("easy" + std::to_string(i), [](engine::GameObject&) {});
    for (int i = 0; i < 7; ++i)
        data->levelPrefabs.emplace_back("level" + std::to_string(i), [](engine::GameObject&) {});
    struct Case {
        int level;
        const char* name;
    };
    // Up to level 5 the index is (level - 1) modulo 3, so level 4 is back at easy0. From level 6
    // it is (level - 6) modulo 7: level 12 gives 6, and levels 13 and 20 both give 0.
    const Case cases[] = {{1, "easy0"},  {3, "easy2"},   {4, "easy0"},   {5, "easy1"},
                          {6, "level0"}, {12, "level6"}, {13, "level0"}, {20, "level0"}};
    for (const Case& c : cases) {
        data->userData.level = c.level;
        EXPECT_EQ(data->CurrentLevelPrefab().name(), c.name) << "level " << c.level;
    }
}

TEST_F(GameDataTest, OutOfBoundsLevelsAndEmptyListsGiveSafeAnswers) {
    // Must exist before the calls below, so that it can catch the messages they log.
    huck_test::LogCapture log;
    data->userData.level = 0;
    EXPECT_EQ(data->StartZoneIndexCalculated(), 3);  // read as level 1
    // With no templates the answer is an empty one that tests false, together with a logged
    // message. Level 0 is looked up in the easy list.
    EXPECT_FALSE(data->CurrentLevelPrefab());
    EXPECT_TRUE(log.Contains("no easy level templates"));
    EXPECT_FALSE(data->RandomPrefab());
    EXPECT_TRUE(log.Contains("GameData: no prefabs"));
}

TEST_F(GameDataTest, FeverReachAndHeightShrinkNearTheFinish) {
    Level& level = BuildLevel();
    struct Case {
        int zone, reach;
        float height;
    };
    // The finish is zone 9, so the reach is the smaller of 3 and 9 minus the zone: 3 from zone 6,
    // 2 from zone 7 and 1 from zone 8. The heights 30, 15 and 5 belong to these reaches.
    const Case cases[] = {{0, 3, 30.0f}, {6, 3, 30.0f}, {7, 2, 15.0f}, {8, 1, 5.0f}};
    for (const Case& c : cases) {
        data->CurrentZoneIndex = c.zone;
        EXPECT_EQ(data->FeverThrowQuality(), c.reach) << "zone " << c.zone;
        EXPECT_EQ(data->FeverHeightYOffset(), c.height) << "zone " << c.zone;
        // Read after the call to FeverHeightYOffset, which leaves its result in this field as
        // well.
        EXPECT_EQ(data->currentFeverHeight, c.height);
        EXPECT_EQ(data->FeverThrowNextStickman(), TeammateOf(level, c.zone + c.reach));
    }
}

TEST_F(GameDataTest, FinishThrowDependsOnTheGauge) {
    BuildLevel();
    struct Case {
        float gauge;
        int zone;
        bool finish;
    };
    // Below a full gauge a throw gains one zone, so only zone 8 reaches the finish at 9. A gauge
    // of exactly 1 counts as full and gains up to three: zone 6 gets there, while zone 5 stops at
    // 8.
    const Case cases[] = {
        {0.0f, 7, false}, {0.0f, 8, true}, {1.0f, 5, false}, {1.0f, 6, true}, {1.0f, 8, true}};
    for (const Case& c : cases) {
        data->FeverProgression = c.gauge;
        data->CurrentZoneIndex = c.zone;
        EXPECT_EQ(data->IsFinishThrow(), c.finish) << "gauge " << c.gauge << " zone " << c.zone;
        EXPECT_EQ(data->isFeverThrow, c.gauge >= 1.0f);
    }
    // Unlike IsFinishThrow, isFinish asks where the disc is now and not where the next throw would
    // land, so zone 8 is not yet the finish.
    data->CurrentZoneIndex = 9;
    EXPECT_TRUE(data->isFinish());
    data->CurrentZoneIndex = 8;
    EXPECT_FALSE(data->isFinish());
}

TEST_F(GameDataTest, TeammatesDistancesAndProgressFollowTheZoneIndex) {
    Level& level = BuildLevel();
    data->CurrentZoneIndex = 4;
    EXPECT_EQ(data->CurrentStickman(), TeammateOf(level, 4));
    EXPECT_EQ(data->currentStickman.Get(), TeammateOf(level, 4));
    EXPECT_EQ(data->NextStickman(), TeammateOf(level, 5));
    // From zone 4 the fever throw reaches zone 7, which is 70 - 40 = 30 units away.
    EXPECT_FLOAT_EQ(data->DistanceFromCurrentStickmanToFeverNextStickman(), 30.0f);

    data->CurrentFrisbee->transform().SetPosition({0.0f, 0.0f, 40.0f});
    // LevelProgress measures against this stored distance, so it has to be set while the disc is
    // still at its start. Here it is 90 - 40 = 50.
    data->DistanceFromStartToFinish = data->DistanceFromFrisbeeToFinish();
    EXPECT_FLOAT_EQ(data->DistanceFromStartToFinish, 50.0f);
    EXPECT_FLOAT_EQ(data->LevelProgress(), 0.0f);
    data->CurrentFrisbee->transform().SetPosition({0.0f, 0.0f, 65.0f});
    // At z = 65 the disc has 25 of the 50 units left, which makes the progress 0.5.
    EXPECT_FLOAT_EQ(data->LevelProgress(), 0.5f);
    EXPECT_FLOAT_EQ(data->levelProgress, 0.5f);
    EXPECT_FLOAT_EQ(data->DistanceFromFrisbeeToFeverNextStickman(), 5.0f);
}

TEST_F(GameDataTest, PointsToWinByLeaguePosition) {
    const int expected[] = {3, 3, 3, 5};
    for (int pos = 0; pos < 4; ++pos) {
        data->userData.currentLeaguePos = pos;
        EXPECT_EQ(data->CurrentMaxScore(), expected[pos]) << "position " << pos;
    }
}

TEST_F(GameDataTest, RewardIsOfferedOnlyAfterAWonGameWhileSectionsRemain) {
    hub->Step();  // the section lists fill on the first frame
    struct Case {
        GameState state;
        bool canGetReward, allSectionsOpen, offered;
    };
    // An offer needs a won game, league or championship, the reward flag set and a section still
    // locked. The last two cases each take away one of the latter two conditions.
    const Case cases[] = {
        {GameState::PlayerScored, true, false, false}, {GameState::OpponentScored, true, false, false},
        {GameState::GameLose, true, false, false},    {GameState::GameWin, true, false, true},
        {GameState::LeagueWin, true, false, true},     {GameState::ChampionshipWin, true, false, true},
        {GameState::GameWin, false, false, false},     {GameState::GameWin, true, true, false},
    };
    for (const Case& c : cases) {
        data->GameState = c.state;
        data->SetCanGetReward(c.canGetReward);
        // The first section is open in every case, so the others decide whether anything remains
        // to be unlocked.
        for (const auto& slot : hub->sections->clothingSections)
            slot->UnlockedState = c.allSectionsOpen || slot == hub->sections->clothingSections[0];
        EXPECT_EQ(data->CanGetReward(), c.offered) << "state " << static_cast<int>(c.state);
    }
}

TEST_F(GameDataTest, RandomIntCoversBothEndsAndRandomSignIsNeverZero) {
    std::set<int> ints;
    std::set<float> signs;
    // With this many draws, a value that can come up at all is practically certain to appear, so
    // the sets can be compared exactly.
    for (int i = 0; i < 200; ++i) {
        ints.insert(data->RandomInt());
        signs.insert(data->RandomSign());
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1}));
    EXPECT_EQ(signs, (std::set<float>{-1.0f, 1.0f}));

    // Both limits belong to the range, so -2 to 2 has to give five different values.
    data->randomIntMin = -2;
    data->randomIntMax = 2;
    ints.clear();
    for (int i = 0; i < 500; ++i) ints.insert(data->RandomInt());
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));

    const glm::vec3 v = data->RandomVector();  // range 1 .. 1, so only the signs vary
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::abs(v[i]), 1.0f);
}

TEST_F(GameDataTest, HapticCuesFollowTheSavedVibrationSwitch) {
    hub->scene.Build([&] { hub->scene.CreateGameObject("Haptics").AddComponent<HapticManager>(); });
    EXPECT_TRUE(HapticManager::VibrationOn());
    // No frame runs between the change and the check, so the switch has to take effect at once.
    data->SetVibration(false);
    EXPECT_FALSE(HapticManager::VibrationOn());
}

}  // namespace

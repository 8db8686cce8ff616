/*
 * Checks how the manager turns the counters saved in GameData into the current championship, the
 * next one and the current league. The fixture puts both components on one object in a scene and
 * fills the manager's list by hand with three championships of three leagues each. The test then
 * only changes the counters and asks again, so the answers must follow the record at the time of
 * each call.
 */
#include "game/championship/ChampionshipManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "game/data/GameData.hpp"
#include "support/TempDataFolder.hpp"

namespace huck {
namespace {

class ChampionshipManagerTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        // The base runs first because the steps below use the services member this class inherits.
        TempDataFolder::SetUp();
        services->Attach(scene);
        scene.Build([&] {
            engine::GameObject& game = scene.CreateGameObject("Game");
            data = &game.AddComponent<GameData>();
            manager = &game.AddComponent<ChampionshipManager>();
        });
        for (const char* name : {"A", "B", "C"}) {
            Championship c;
            c.ChampionshipName = name;
            c.Leagues.resize(3);
            // Only the middle league gets its own name, so "B PRO" proves both the championship
            // and the league index, while the other leagues keep the default name.
            c.Leagues[1].LeagueName = std::string(name) + " PRO";
            manager->championshipsList.push_back(c);
        }
    }
    engine::Scene scene;
    GameData* data = nullptr;
    ChampionshipManager* manager = nullptr;
};

TEST_F(ChampionshipManagerTest, SavedCountersSelectEntriesAndWrapPastTheEndOfTheirLists) {
    ASSERT_EQ(manager->gameData.Get(), data) << "found in the scene";
    // Three entries give 3 here, one past the last valid index of the list.
    EXPECT_EQ(manager->FinalChampionship(), 3);
    struct Case {
        int championship, league;
        const char* current;
        const char* next;
        const char* leagueName;
    };
    const Case cases[] = {
        {0, 0, "A", "B", "AMATEUR LEAGUE"},
        {1, 1, "B", "C", "B PRO"},
        {2, 0, "C", "A", "AMATEUR LEAGUE"},  // after the last championship the first
        {4, 4, "B", "C", "B PRO"},           // stale counters after the lists shrank
    };
    // Both counters wrap by the length of their list: 4 with three entries selects index 1, so
    // championship B and its PRO league. The next championship after index 2 is index 0.
    for (const Case& c : cases) {
        data->userData.currentChampionshipIndex = c.championship;
        data->userData.currentLeagueIndex = c.league;
        EXPECT_EQ(manager->CurrentChampionship().ChampionshipName, c.current);
        EXPECT_EQ(manager->NextChampionship().ChampionshipName, c.next);
        EXPECT_EQ(manager->CurrentLeague().LeagueName, c.leagueName);
    }
}

}  // namespace
}  // namespace huck

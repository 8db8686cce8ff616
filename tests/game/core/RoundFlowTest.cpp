/*
 * Plays whole rounds in a test scene and checks three things after each move: the live round
 * state, the player record as stored, and the events logged. A test that needs a certain level
 * saves a record first and then builds a RoundScene on the same services, since the scene takes
 * its level from that record. Start comes next, and from level 11 on a press of the play button
 * before any throw. The record and the event log belong to the services and outlast a scene, so
 * tests note the log's length as a mark and look only at what came after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "support/RoundScene.hpp"
#include "support/TempDataFolder.hpp"

namespace huck {
namespace {

using huck_test::RoundScene;

class RoundFlowTest : public huck_test::TempDataFolder {
protected:
    // An event matches by its whole name alone, whatever its value or parameters, and a log
    // without a match gives 0.
    static int Count(const std::vector<huck_test::LoggedEvent>& events, const std::string& name) {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
};

TEST_F(RoundFlowTest, LevelsOneToTenStartOnTheFirstFrameLaterLevelsWaitForThePlayButton) {
    struct Case {
        int level;
        bool startsAtOnce;
        int startZone;
    };
    // Levels 10 and 11 are the two sides of the boundary: 10 is the last level to start at once
    // and 11 the first to wait.
    for (const Case c : {Case{1, true, 3}, Case{10, true, 1}, Case{11, false, 4}, Case{12, false, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = c.level;
            u.attempt = 4;
        });
        RoundScene s{*services};
        // Taken before Start, and anew for each case, because the log still holds the round_start
        // events of the earlier cases.
        const std::size_t mark = RoundScene::Events(*services).size();
        s.Start();
        EXPECT_EQ(s.data->isPlaying, c.startsAtOnce);
        EXPECT_EQ(s.data->CurrentZoneIndex, c.startZone);
        ASSERT_TRUE(s.data->currentLevel);
        if (!c.startsAtOnce) {
            // Thirty frames without a press must leave everything untouched: no running round, no
            // counted attempt, no event.
            s.Step(30);
            EXPECT_FALSE(s.data->isPlaying);
            EXPECT_EQ(RoundScene::StoredRecord(*services).attempt, 4);
            EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "round_start"), 0);
            s.core->PlayButtonPressed();
        }
        EXPECT_TRUE(s.data->isPlaying);
        EXPECT_TRUE(s.data->CanAim);
        EXPECT_EQ(RoundScene::StoredRecord(*services).attempt, 5);
        const auto events = RoundScene::EventsSince(*services, mark);
        ASSERT_EQ(Count(events, "round_start"), 1);
        // The search cannot come back empty, because the assertion above has already stopped the
        // test unless exactly one round_start was logged.
        const auto start =
            std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "round_start"; });
        EXPECT_EQ(start->parameters["level"], c.level);
        EXPECT_EQ(start->parameters["attempt"], 5);
        // The disc is made in the hands of the start zone's teammate.
        ASSERT_TRUE(s.data->CurrentFrisbee);
        EXPECT_EQ(s.data->CurrentFrisbee->transform().position(),
                  s.TeammateOfZone(c.startZone)->transform().position());
        // A second start while the round runs is ignored.
        s.core->StartGame();
        // A second start that got through would have counted another attempt and stored 6.
        EXPECT_EQ(RoundScene::StoredRecord(*services).attempt, 5);
    }
}

TEST_F(RoundFlowTest, DelayedStartWaitsForTheEndOfTwoFrames) {
    // Level 11 is needed here: at a level up to 10 Start would already have the round running, and
    // the delay could not be seen.
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 11; });
    RoundScene s{*services};
    s.Start();
    s.core->StartGameDelayed();
    s.Step();
    EXPECT_FALSE(s.data->isPlaying);
    s.Step();
    EXPECT_TRUE(s.data->isPlaying);
}

TEST_F(RoundFlowTest, PassingLevelFiveMovesToTheNextThemeAndPassingLevelTenCongratulatesThreeSecondsLater) {
    struct Case {
        int level;
        int colorIndexAfter;
        bool congratulates;
    };
    // All cases begin with colour index 2. Passing level 5 moves it to 3, while levels 9 and 10
    // leave it at 2, and only level 10 brings up the congratulations.
    for (const Case c : {Case{5, 3, false}, Case{9, 2, false}, Case{10, 2, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = c.level;
            u.colorIndex = 2;
        });
        RoundScene s{*services};
        const std::size_t mark = RoundScene::Events(*services).size();
        s.Start();
        s.PlayToFinish();

        // No running round but aiming still allowed is what marks a passed level. After a lost
        // round both flags are false.
        EXPECT_FALSE(s.data->isPlaying);
        EXPECT_TRUE(s.data->CanAim);
        EXPECT_EQ(s.data->CurrentZoneIndex, s.data->finalIndex);
        // The gauge ends at one throw's increment in each case, although the three rounds start at
        // different zones.
        EXPECT_EQ(s.data->FeverProgression, s.data->FeverIncrementPerThrow);
        EXPECT_TRUE(s.data->CurrentStickman()->isCelebrating);
        const UserData stored = RoundScene::StoredRecord(*services);
        EXPECT_EQ(stored.colorIndex, c.colorIndexAfter);
        EXPECT_EQ(stored.level, c.level) << "the level number rises only when the player moves on";
        // None of these levels reaches 11, so passing them adds neither a point nor money to the
        // record.
        EXPECT_EQ(stored.money, 0);
        EXPECT_EQ(stored.playerScore, 0);
        EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "round_end"), 1);

        // 2.9 seconds and then 0.2 more put the two checks on either side of the three-second
        // mark, so the exact frame does not matter.
        s.StepSeconds(2.9);
        EXPECT_FALSE(s.congrats->activeSelf());
        s.StepSeconds(0.2);
        EXPECT_EQ(s.congrats->activeSelf(), c.congratulates);
        if (c.congratulates) {
            // Leaving for the start screen hides it again.
            s.core->GoToStartScreenNextLevel();
            EXPECT_FALSE(s.congrats->activeSelf());
            EXPECT_FALSE(s.data->isPlaying) << "level 11 waits on the start screen";
            EXPECT_EQ(RoundScene::StoredRecord(*services).level, 11);
        }
    }
}

TEST_F(RoundFlowTest, ACatchThatFillsTheGaugeThrowsByItselfAndSkipsUpToThreeZones) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 10; });  // zones 1 to 9
    RoundScene s{*services};
    s.Start();
    ASSERT_EQ(s.data->CurrentZoneIndex, 1);
    s.Throw(3);
    s.Throw(4);  // the gauge passes 1 with this catch
    // By now the second catch has already set off the first fever throw, so its hammer event lies
    // before this mark. The count at the end of the test therefore covers the second fever throw
    // alone.
    const std::size_t mark = RoundScene::Events(*services).size();

    // Two ordinary throws lead from zone 1 to zone 3. The automatic throw is still in the air, and
    // the index moves only when the disc arrives.
    ASSERT_EQ(s.data->CurrentZoneIndex, 3);
    EXPECT_TRUE(s.data->isPlaying);
    EXPECT_TRUE(s.data->IsLastThrowWasFeverThrow) << "no touch was needed";
    EXPECT_FALSE(s.data->CanAim);
    EXPECT_FALSE(s.data->isAiming);
    EXPECT_EQ(s.data->FeverThrowQuality(), 3);
    // Reads the whole log rather than the part after the mark, because the hammer event looked for
    // here came before the mark.
    const auto events = RoundScene::Events(*services);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "hammer");
    EXPECT_EQ(events.back().value, 10.0);

    // No touch can start an aim during the fever throw, and the gauge does not drain in flight.
    const float gaugeInFlight = s.data->FeverProgression;
    s.FingerDown();
    s.Step(10);
    EXPECT_FALSE(s.data->isAiming);
    // At the holding rate of 0.001 a frame, ten frames would have taken 0.01 off the gauge, so
    // exact equality shows that the drain has stopped.
    EXPECT_EQ(s.data->FeverProgression, gaugeInFlight);

    s.DiscArrives();
    // Zone 3 plus a reach of 3 gives zone 6.
    EXPECT_EQ(s.data->CurrentZoneIndex, 6);
    EXPECT_FLOAT_EQ(s.data->FeverProgression, 0.2f) << "emptied, then one catch";
    EXPECT_FALSE(s.data->IsLastThrowWasFeverThrow);
    EXPECT_TRUE(s.data->CanAim);
    s.Step();

    // Near the end the reach is clamped at the finish: from zone 7 it is 2.
    s.Throw(8);
    // The ordinary throw went from 6 to 7 and its catch filled the gauge again, so the second
    // fever throw is already under way and the index stays at 7 until it lands.
    ASSERT_EQ(s.data->CurrentZoneIndex, 7);
    ASSERT_TRUE(s.data->IsLastThrowWasFeverThrow);
    EXPECT_EQ(s.data->FeverThrowQuality(), 2);
    s.DiscArrives();
    EXPECT_EQ(s.data->CurrentZoneIndex, 9);
    EXPECT_FALSE(s.data->isPlaying) << "the fever throw passed the level";
    EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "hammer"), 1);
}

TEST_F(RoundFlowTest, ACatchInTheFinishZoneStartsNoAutomaticThrow) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 6; });  // zones 4 to 9
    RoundScene s{*services};
    s.Start();
    while (s.data->CurrentZoneIndex < 8) s.Throw();
    // A guard for the test itself: had the gauge filled on the way, an automatic throw would have
    // started before the finish zone and the test would no longer be about the last catch.
    ASSERT_LT(s.data->FeverProgression, 1.0f);
    const std::size_t mark = RoundScene::Events(*services).size();
    s.Throw(10);  // a gauge well past full when the finish teammate catches
    EXPECT_EQ(s.data->CurrentZoneIndex, 9);
    EXPECT_FALSE(s.data->isPlaying);
    EXPECT_FALSE(s.data->IsLastThrowWasFeverThrow);
    EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "hammer"), 0);
    EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "round_end"), 1);
}

TEST_F(RoundFlowTest, TheGaugeDrainsByATenthOfAPercentPerFrameOnlyWhileTheTeammateHoldsTheDisc) {
    RoundScene s{*services};
    s.Start();  // level 1
    s.Throw();
    const float holding = s.data->FeverProgression;
    // The 15 frames of drain below cost 0.015 in all, so a gauge above 0.15 stays well clear of
    // zero and the sums hold.
    ASSERT_GT(holding, 0.15f);
    s.Step(10);
    // The small tolerance allows for the rounding of ten separate float subtractions.
    EXPECT_NEAR(s.data->FeverProgression, holding - 10 * 0.001f, 1e-6f);

    s.FingerDown();  // still holding while aiming
    s.Step(5);
    EXPECT_NEAR(s.data->FeverProgression, holding - 15 * 0.001f, 1e-6f);

    s.FingerUp();
    // Read after the finger is lifted, since the frames spent aiming have still drained the gauge.
    const float flying = s.data->FeverProgression;
    s.Step(10);
    EXPECT_EQ(s.data->FeverProgression, flying);
    s.DiscLeavesRiskZone();
    // Leaving a risk zone pays 0.1 at once, while the disc is still flying and before any catch.
    EXPECT_FLOAT_EQ(s.data->FeverProgression, flying + 0.1f);

    s.DiscIntercepted();
    EXPECT_EQ(s.data->FeverProgression, 0.0f);
    // More frames after the loss must not push the empty gauge below zero.
    s.Step(10);
    EXPECT_EQ(s.data->FeverProgression, 0.0f);
    EXPECT_FALSE(s.data->isPlaying);
    EXPECT_FALSE(s.data->CanAim);
}

TEST_F(RoundFlowTest, ARoundLostAtZoneSixAndRevivedGoesOnFromZoneSix) {
    // The first point of a game: the revive takes the score back to 0:0, in a game already announced.
    RoundScene::SaveRecord(*services, [](UserData& u) {
        u.level = 12;  // starts at zone 3
        u.attempt = 7;
    });
    RoundScene s{*services};
    s.Start();
    s.core->PlayButtonPressed();
    s.LoseAtZone(6);
    ASSERT_FALSE(s.data->isPlaying);
    EXPECT_EQ(s.data->GameState, GameState::OpponentScored);
    EXPECT_EQ(RoundScene::StoredRecord(*services).opponentScore, 1);
    // This reference turns false once the level is destroyed, which lets the test follow the old
    // level after the revive has put a new one in its place.
    const engine::Ref<Level> lostLevel = s.data->currentLevel;
    // Taken after the loss, so that only the events of the revive itself are compared below.
    const std::size_t mark = RoundScene::Events(*services).size();

    s.core->Revive();
    EXPECT_TRUE(s.data->isPlaying);
    EXPECT_TRUE(s.data->CanAim);
    EXPECT_EQ(s.data->CurrentZoneIndex, 6);
    EXPECT_EQ(s.data->GameState, GameState::OpponentScored) << "a revive leaves the state as it was";
    const UserData stored = RoundScene::StoredRecord(*services);
    EXPECT_EQ(stored.opponentScore, 0);
    EXPECT_EQ(stored.playerScore, 0);
    // The stored 7 became 8 with the play button and 9 with the revive: a revive counts as a new
    // attempt.
    EXPECT_EQ(stored.attempt, 9);
    EXPECT_EQ(RoundScene::Names(RoundScene::EventsSince(*services, mark)), (std::vector<std::string>{"round_start"}))
        << "the game and the championship run are not started again";
    ASSERT_TRUE(s.data->currentLevel);
    EXPECT_NE(s.data->currentLevel.Get(), lostLevel.Get());
    EXPECT_EQ(s.data->CurrentFrisbee->transform().position(), s.TeammateOfZone(6)->transform().position());
    // One frame runs before the old level is checked, since a destroyed object may last until the
    // frame ends.
    s.Step();
    EXPECT_FALSE(lostLevel) << "the lost round's level is gone";

    s.Throw();
    EXPECT_EQ(s.data->CurrentZoneIndex, 7);
}

TEST_F(RoundFlowTest, AfterARevivedFeverThrowTheNextThrowIsAnOrdinaryOne) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 3; });  // starts at zone 4
    RoundScene s{*services};
    s.Start();
    s.Throw(4);
    s.Throw(4);
    // Two throws led from zone 4 to zone 6, and the second catch filled the gauge, so the disc
    // intercepted below is the one from the automatic throw.
    ASSERT_TRUE(s.data->IsLastThrowWasFeverThrow);
    ASSERT_EQ(s.data->CurrentZoneIndex, 6);
    s.DiscIntercepted();

    s.core->Revive();
    // The round resumes at the zone the fever throw left from, not at the one it was aimed at.
    EXPECT_EQ(s.data->CurrentZoneIndex, 6);
    EXPECT_EQ(s.data->FeverProgression, 0.0f);
    EXPECT_FALSE(s.data->IsLastThrowWasFeverThrow);
    EXPECT_EQ(RoundScene::StoredRecord(*services).opponentScore, 0) << "no point was counted below the match levels";
    // Leaves out the hammer event of the lost fever throw, so that any counted below would come
    // from the throw after the revive.
    const std::size_t mark = RoundScene::Events(*services).size();
    s.Step();
    s.Throw();
    EXPECT_EQ(s.data->CurrentZoneIndex, 7);
    EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "hammer"), 0);
}

TEST_F(RoundFlowTest, RestartAtLevelElevenForgivesTheOpponentsPointAndFromLevelTwelveKeepsIt) {
    struct Case {
        int level;
        int playerScoreBefore;
        int playerScoreAfter;
        int opponentScoreAfter;
    };
    // At level 11 a point the player won there stays counted.
    for (const Case c : {Case{11, 0, 0, 0}, Case{11, 1, 1, 0}, Case{12, 1, 1, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " player score " + std::to_string(c.playerScoreBefore));
        RoundScene::SaveRecord(*services, [&](UserData& u) {
            u.level = c.level;
            u.playerScore = c.playerScoreBefore;
        });
        RoundScene s{*services};
        s.Start();
        s.core->PlayButtonPressed();
        const int startZone = s.data->CurrentZoneIndex;
        // Losing one zone further on makes the check after the restart meaningful: a round resumed
        // where it was lost would show startZone + 1.
        s.LoseAtZone(startZone + 1);
        ASSERT_EQ(RoundScene::StoredRecord(*services).opponentScore, 1);

        // The lost round has put the opponent at 1 in every case. At level 11 the restart takes
        // that back to 0 and leaves the player's score alone, so 1:1 becomes 1:0, while at level
        // 12 it stays 1:1.
        s.core->Restart();
        EXPECT_TRUE(s.data->isPlaying);
        EXPECT_EQ(s.data->CurrentZoneIndex, startZone);
        const UserData stored = RoundScene::StoredRecord(*services);
        EXPECT_EQ(stored.playerScore, c.playerScoreAfter);
        EXPECT_EQ(stored.opponentScore, c.opponentScoreAfter);
        EXPECT_EQ(stored.level, c.level);
    }
}

TEST_F(RoundFlowTest, APointWonAtLevelElevenStaysCountedWhenTheGameIsClosedOnTheLevelPassedPanel) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 11; });
    {
        // The inner block destroys the first scene before the second one is built, so only what
        // was stored can carry the point over.
        RoundScene s{*services};
        s.Start();
        s.core->PlayButtonPressed();
        s.PlayToFinish();
        ASSERT_EQ(RoundScene::StoredRecord(*services).playerScore, 1);
    }  // closed on the level-passed panel: the level is still 11
    RoundScene s{*services};
    const std::size_t mark = RoundScene::Events(*services).size();
    s.Start();
    const UserData stored = RoundScene::StoredRecord(*services);
    EXPECT_EQ(stored.level, 11);
    EXPECT_EQ(stored.playerScore, 1);
    EXPECT_EQ(stored.opponentScore, 0);
    s.core->PlayButtonPressed();
    EXPECT_EQ(Count(RoundScene::EventsSince(*services, mark), "game_start"), 0) << "the game goes on";
}

TEST_F(RoundFlowTest, AnOpponentRunningIntoTheFinishTeammateAfterThePassChangesNothing) {
    RoundScene::SaveRecord(*services, [](UserData& u) { u.level = 12; });
    RoundScene s{*services};
    s.Start();
    s.core->PlayButtonPressed();
    s.PlayToFinish();
    ASSERT_TRUE(s.data->isFinish());
    Stickman* finishMate = s.data->CurrentStickman();
    ASSERT_TRUE(finishMate->hasFrisbeeAttached);
    const GameState state = s.data->GameState;

    // The touch the physics would report: an opponent's body against the teammate holding the disc.
    engine::GameObject* opponentObject = nullptr;
    // The object carries both marks of an opponent, the tag and the isOpponent flag, before the
    // touch is reported.
    s.scene.Build([&] {
        opponentObject = &s.scene.CreateGameObject("opponent");
        opponentObject->tag = GameData::OpponentTag;
        opponentObject->AddComponent<Stickman>().isOpponent = true;
    });
    engine::Collision touch;
    touch.gameObject = opponentObject;
    finishMate->OnCollisionEnter(touch);
    // Calling GameOver directly shows that it leaves a passed round alone by itself, without
    // relying on the collision handler to hold the call back.
    s.core->GameOver();  // and the round controller asked directly
    s.Step(5);

    EXPECT_FALSE(s.data->isPlaying);
    EXPECT_TRUE(s.data->CanAim) << "still the level-passed state";
    EXPECT_EQ(s.data->GameState, state);
    const UserData stored = RoundScene::StoredRecord(*services);
    EXPECT_EQ(stored.playerScore, 1);
    EXPECT_EQ(stored.opponentScore, 0);
    EXPECT_TRUE(finishMate->hasFrisbeeAttached) << "the disc stays with the finish teammate";
    // The disc may hang from a part below the teammate, so the search climbs from the disc's
    // parent to the Stickman that owns it.
    EXPECT_EQ(s.data->CurrentFrisbee->transform().parent()->gameObject().GetComponentInParent<Stickman>(),
              finishMate);
}

TEST_F(RoundFlowTest, NextLevelRaisesTheLevelAndBuildsAFreshRound) {
    RoundScene s{*services};
    s.Start();
    s.Throw();
    s.PlayToFinish();
    const engine::Ref<Level> passed = s.data->currentLevel;
    s.core->NextLevel();
    EXPECT_EQ(RoundScene::StoredRecord(*services).level, 2);
    EXPECT_TRUE(s.data->isPlaying);
    EXPECT_EQ(s.data->CurrentZoneIndex, 3);
    // A passed round leaves one increment in the gauge, so zero shows that it was emptied for the
    // new round.
    EXPECT_EQ(s.data->FeverProgression, 0.0f);
    EXPECT_NE(s.data->currentLevel.Get(), passed.Get());
    s.Step();
    EXPECT_FALSE(passed);
}

TEST_F(RoundFlowTest, CountersAtTheirLargestValueStayInBoundsThroughARoundAndAWonGame) {
    // One start value is the limit itself, the other the largest int, where a plain increment
    // would overflow.
    for (const int start : {UserData::MAX_COUNT, INT_MAX}) {
        SCOPED_TRACE(start);
        RoundScene s{*services};
        s.data->SetLevel(start);
        s.data->SetAttempt(start);
        s.data->SetGameNumber(start);
        s.data->SetColorIndex(start);
        s.data->SetMoney(start);
        s.Start();
        // At levels this high Start leaves the round waiting, so it is begun directly instead of
        // through the play button.
        s.core->StartGame();
        s.PlayToFinish();
        s.core->ProcessUserChampionshipProgress();
        s.core->NextLevel();
        const UserData& u = s.data->userData;
        for (const int value : {u.level, u.attempt, u.gameNumber, u.colorIndex}) {
            // A counter that wrapped round would turn negative and fail here, and one raised past
            // the limit fails the next check.
            EXPECT_GE(value, 1);
            EXPECT_LE(value, UserData::MAX_COUNT);
        }
        EXPECT_GE(u.money, 0);  // a reward never wraps it round
        EXPECT_EQ(RoundScene::StoredRecord(*services).level, UserData::MAX_COUNT);
    }
}

TEST_F(RoundFlowTest, ARoundEndedWithNoDiscInPlayEndsCleanly) {
    RoundScene s{*services};
    s.Start();
    ASSERT_TRUE(s.data->isPlaying);
    // GameOver must cope with a null disc and still reach the usual lost state, with both flags
    // false.
    s.data->CurrentFrisbee = nullptr;
    s.core->GameOver();
    s.Step();
    EXPECT_FALSE(s.data->isPlaying);
    EXPECT_FALSE(s.data->CanAim);
}

TEST_F(RoundFlowTest, ClearingALevelEmptiesTheEffectsAndTheFloatingWords) {
    RoundScene s{*services};
    s.Start();
    // The effect hangs under the particle parent, while the words are created without a parent and
    // are reached through the CurrentPerfectWords list.
    engine::Ref<engine::GameObject> effect =
        &s.scene.CreateGameObject("splash", &s.data->particleParent->transform());
    engine::Ref<engine::GameObject> word = &s.scene.CreateGameObject("Perfect");
    engine::Ref<engine::GameObject> goneWord = &s.scene.CreateGameObject("Perfect");
    s.data->CurrentPerfectWords = {word, goneWord};
    // Destroys one word but keeps its reference in the list, so RemovePerfectWords meets an entry
    // whose object is already gone.
    s.scene.Destroy(*goneWord);
    s.Step();

    s.core->RemovePerfectWords();
    EXPECT_TRUE(s.data->CurrentPerfectWords.empty());
    s.core->Restart();
    s.Step();
    EXPECT_FALSE(word);
    EXPECT_FALSE(effect);
}

TEST_F(RoundFlowTest, RenamingThePlayersTeamIsSaved) {
    RoundScene s{*services};
    s.Start();
    s.core->ChangePlayerName("DISC DOGS");
    // Read back from the stored record, not from the live data, which shows that the rename was
    // written out at once.
    EXPECT_EQ(RoundScene::StoredRecord(*services).playerTeamName, "DISC DOGS");
}

}  // namespace
}  // namespace huck

/*
 * Plays saved games through the real scene and checks what the match displays show: score flags,
 * league bar, championship road and match announcement. Most tests write a record with SaveRecord,
 * start a GameSceneRun from it, press play or end a point through core, and step the clock before
 * looking at the widgets. The league bar tests use the smaller BarScene, where the bar is driven
 * directly. Many expectations depend on exact step counts at 60 steps a second, so adding or
 * removing a step moves the moment that is checked.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/championship/ChampionshipContent.hpp"
#include "game/championship/ChampionshipProgressUI.hpp"
#include "game/championship/CountryFlag.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/championship/MatchAnnouncementUI.hpp"
#include "game/championship/MoneyEarnSplash.hpp"
#include "game/championship/UI_Score.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/data/MoneyCounter.hpp"
#include "game/playfield/Smile.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "support/GameHub.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;
using State = LeagueProgressStage::State;
using D = LeagueDotState;

class MatchDisplaysTest : public huck_test::TempDataFolder {};

// Compares the distance over all four channels together, so small differences in several channels
// add up against the one tolerance.
bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 1e-3f) {
    return glm::distance(a, b) < tolerance;
}

// The screen rectangle a widget covers, in pixels.
engine::Rect RectOf(const engine::GameObject& object) {
    // The object must have a RectTransform, as the result is used without a check.
    return object.GetComponent<engine::RectTransform>()->pixelRect();
}

// The comparisons are strict, so rectangles that only share an edge do not count as overlapping.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// --- Score flags --------------------------------------------------------------------------------

TEST_F(MatchDisplaysTest, TheFlagsShowOneDotPerPointToWinAndPopTheNewestDotAcrossAGame) {
    struct Case {
        int position, dots;
    };
    // The points needed depend on the position in the league: 3 dots in the first game, 5 in the
    // final.
    for (const Case c : {Case{0, 3}, Case{3, 5}}) {
        SCOPED_TRACE("league position " + std::to_string(c.position));
        // Saved before the run is created, so that the scene starts from this record. The team
        // name is in lower case to show that the flag prints it in capitals.
        GameSceneRun::SaveRecord(*services, [&](UserData& u) {
            u.level = 12;
            u.currentLeaguePos = c.position;
            u.playerTeamName = "night owls";
        });
        GameSceneRun run{*services};
        run.Start();
        run.core->PlayButtonPressed();
        run.StepSeconds(0.5);
        UI_Score& score = *run.ui->scoreUI;
        for (Flag* flag : {score.playerFlag.Get(), score.opponentFlag.Get()}) {
            ASSERT_TRUE(flag->currentDots);
            EXPECT_EQ(flag->currentDots->DotsCount(), c.dots);
            // Exactly one row of dots may be visible on a flag, the one that currentDots points
            // to.
            for (const auto& row : flag->flagDotsList)
                EXPECT_EQ(GameSceneRun::Shown(&row->gameObject()), row.Get() == flag->currentDots.Get());
            EXPECT_EQ(flag->currentDots->FilledDots(), 0);
        }
        EXPECT_EQ(score.playerFlag->teamName->text, "NIGHT OWLS");

        // Wins the game point by point. For each point the count and score text must be right at
        // once, then the newest dot is followed through its pop, and then the next level is
        // started.
        for (int point = 1; point <= c.dots; ++point) {
            SCOPED_TRACE("point " + std::to_string(point));
            run.core->LevelPassed();
            FlagDots& dots = *score.playerFlag->currentDots;
            ASSERT_EQ(dots.DotsCount(), c.dots);
            EXPECT_EQ(dots.FilledDots(), point);
            EXPECT_EQ(score.playerFlag->scoreText->text, std::to_string(point));
            // Points count from 1 and dots from 0, so point 3 fills flagDots[2].
            FlagDot& newest = *dots.flagDots[static_cast<std::size_t>(point - 1)];
            engine::Transform& filled = newest.activeDot->transform();
            // Must be read before the next step, while the pop is still at its beginning.
            EXPECT_LT(filled.localScale().x, newest.startScale.x * 0.2f);  // the pop starts from nothing
            run.Step(15);                                                   // 0.25 s: the peak
            EXPECT_NEAR(filled.localScale().x, newest.startScale.x * 1.1f, 0.02f);
            // With the 15 steps before, this makes 31, one more than the 30 steps of half a
            // second, so the scale must be exactly back at its start value.
            run.Step(16);  // settled
            EXPECT_FLOAT_EQ(filled.localScale().x, newest.startScale.x);
            EXPECT_EQ(score.opponentFlag->currentDots->FilledDots(), 0);
            // The last point decides the game, so there is no next point to start, and the loop
            // leaves before NextLevel.
            if (point == c.dots) break;
            run.core->NextLevel();
            run.StepSeconds(0.5);
            // The next point's flags, rebuilt from the record, keep the game's row and its points.
            EXPECT_EQ(score.playerFlag->currentDots->DotsCount(), c.dots);
            // The newest point must survive the rebuild: after point 2 the new flags show 2 filled
            // dots, not 0.
            EXPECT_EQ(score.playerFlag->currentDots->FilledDots(), point);
        }
        EXPECT_TRUE(IsGameWon(run.data->GameState));
    }
}

TEST_F(MatchDisplaysTest, TheFlagsTakeEachSidesFlagColoursFromTheOutfitColourRecords) {
    GameSceneRun::SaveRecord(*services, [](UserData& u) { u.level = 12; });
    GameSceneRun run{*services};
    run.Start();
    // A light player body colour (the white record) and a yellow opponent: their records carry dark points.
    run.data->UserClothingState()->Body->ItemIndex = 9;
    // The two sides index separate lists: the player's 9 refers to colorContainers and the
    // opponent's 3 to opponentColorContainers. Both are set before play is pressed, which is when
    // the flags are expected to take them up.
    run.data->OpponentClothingState()->Body->ItemIndex = 3;
    run.core->PlayButtonPressed();
    run.StepSeconds(0.2);
    const ClothColorManager& colors = *run.data->ClothColorManager();
    const UI_Score& score = *run.ui->scoreUI;
    EXPECT_TRUE(Near(score.playerFlag->flag->color, colors.colorContainers[9].flagColor));
    EXPECT_TRUE(Near(score.playerFlag->scoreText->color, colors.colorContainers[9].flagTextColor));
    EXPECT_TRUE(Near(score.opponentFlag->flag->color, colors.opponentColorContainers[3].flagColor));
    EXPECT_TRUE(Near(score.opponentFlag->scoreText->color, colors.opponentColorContainers[3].flagTextColor));
}

// --- League progress bar ------------------------------------------------------------------------

// Counts the refreshes of the money counter.
class CountingMoneyCounter final : public MoneyCounter {
public:
    // Leaves out the base behaviour, so a refresh is counted and nothing else happens.
    void UpdateMoneyCount() override { ++refreshes; }
    int refreshes = 0;
};

// The data hub with the shipped championships, a money counter and one league bar on a canvas.
class BarScene {
public:
    // Loads the animations before the bar is built, because Build takes them. The championships
    // and the splash template are put in place before the first step, so the scene never runs
    // without them. A failed animation load is reported but does not stop the constructor.
    explicit BarScene(engine::Services& services) : hub(services) {
        std::string error;
        EXPECT_TRUE(animations.LoadFile(std::string(HUCK_ASSETS_DIR) + "/ui/screens.json", error)) << error;
        hub.scene.Build([&] {
            counter = &hub.scene.CreateGameObject("Counter").AddComponent<CountingMoneyCounter>();
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(hub.scene, "Canvas");
            bar = &LeagueProgressBar::Build(hub.scene, canvas.transform(), "Bar", {0.0f, 0.0f}, animations);
        });
        // The size of DotsStack serves as the number of games per league, so the shipped prize
        // lists must match it in length.
        hub.championships->championshipsList = ChampionshipContent::LoadList(
            ChampionshipContent::DefaultListFile(HUCK_ASSETS_DIR), static_cast<int>(hub.data->DotsStack.size()));
        hub.data->moneySplashPrefab = MoneyEarnSplash::SplashTemplate();
        hub.Step();
    }

    // Counts the splashes alive in the scene now, so the number falls again when one removes
    // itself.
    int Splashes() const { return static_cast<int>(hub.scene.FindObjectsOfType<MoneyEarnSplash>().size()); }

    huck_test::GameHub hub;
    engine::AnimationLibrary animations;
    // Both pointers refer to components owned by the hub's scene and are valid only as long as
    // this object lives.
    CountingMoneyCounter* counter = nullptr;
    LeagueProgressBar* bar = nullptr;
};

TEST_F(MatchDisplaysTest, AnAnimatedStageTintRunsOverHalfASecondAndARestartRunsOnFromTheColourReached) {
    BarScene s{*services};
    LeagueProgressStage& stage = *s.bar->stages[1];
    const engine::Image& disc = *stage.animatedImages.front();
    // Starts from a known colour, so that the mix expected below can be worked out.
    stage.SetStageSolid(State::Idle);
    EXPECT_TRUE(Near(disc.color, stage.idleColor));

    stage.SetStageAnimated(State::Current);
    EXPECT_EQ(stage.state(), State::Current);
    s.hub.Step();
    EXPECT_TRUE(stage.stageAnimator->IsInState("AnimPop"));
    // One step ran at the request, one above and 14 here, which makes 16 of the tint's 30 steps,
    // hence the mix of 16/30.
    s.hub.Step(14);  // 0.25 s in (the first step ran when the change was asked for)
    EXPECT_TRUE(Near(disc.color, glm::mix(stage.idleColor, stage.currentColor, 16.0f / 30.0f), 0.01f));
    EXPECT_TRUE(stage.isPainting());
    // Brings the count to 31, just past the end of the tint, so the colour has arrived and
    // painting has stopped.
    s.hub.Step(15);
    EXPECT_TRUE(Near(disc.color, stage.currentColor));
    EXPECT_FALSE(stage.isPainting());
    EXPECT_TRUE(stage.currentStateAnimators.front()->IsInState("AnimCurrent"));

    // Passed while the tint runs: the new tint starts from the colour reached so far; the crown comes up.
    stage.SetStageAnimated(State::Idle);
    // Replaces the idle change at once, with no step between them, so the 15 steps below run under
    // the last request.
    stage.SetStageAnimated(State::Lost);
    s.hub.Step(15);
    const glm::vec4 halfway = disc.color;
    stage.SetStageAnimated(State::Passed);
    s.hub.Step(30);
    EXPECT_TRUE(Near(disc.color, stage.passedColor));
    // Guards the check above: had the colour already been near passedColor at the halfway point,
    // reaching it would prove nothing about the new tint.
    EXPECT_FALSE(Near(halfway, stage.passedColor, 0.05f));
    EXPECT_TRUE(stage.crownAnimator->gameObject().activeSelf());
    EXPECT_FALSE(stage.cross->activeSelf());
    // Solid looks come at once, and idle and passed put the stroke back to its size.
    stage.animatedStroke->transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    // The stroke was enlarged to 1.3 by hand, as if caught in the middle of a pulse, so the return
    // to 1 must come from this call.
    stage.SetStageSolid(State::Passed);
    EXPECT_FLOAT_EQ(stage.animatedStroke->transform().localScale().x, 1.0f);
    // A lost stage has the idle colour; the cross is what tells the two apart. The crown left by
    // the passed state must go.
    stage.SetStageSolid(State::Lost);
    EXPECT_TRUE(Near(disc.color, stage.idleColor));
    EXPECT_TRUE(stage.cross->activeSelf());
    EXPECT_FALSE(stage.crownAnimator->gameObject().activeSelf());
}

TEST_F(MatchDisplaysTest, EveryPassedStagePopsTheMoneyOfTheGameAndRefreshesTheCounterOnce) {
    BarScene s{*services};
    LeagueProgressBar& bar = *s.bar;
    bar.ResetBar();
    // Setting the stages solid must not pay: the counter stays at 0 until a stage passes with
    // animation.
    bar.UpdateLeagueStagesSolid(0);
    EXPECT_EQ(s.counter->refreshes, 0);
    // The semifinal won: one stage passes, the line runs for 1 s, then the final is current.
    s.hub.data->userData.currentLeaguePos = 2;
    // Position 2 is the third game, whose prize in 25, 50, 75, 100 is the $75 expected below.
    bar.UpdateLeagueStagesSolid(2);
    EXPECT_EQ(s.Splashes(), 0);
    // The argument is the stage to become current, so 3 makes stage 2 pass. The payment happens
    // inside this call, before any step, while stage 3 stays idle until the line has arrived.
    bar.UpdateLeagueStagesAnimated(3);
    EXPECT_EQ(s.counter->refreshes, 1);
    ASSERT_EQ(s.Splashes(), 1);
    const MoneyEarnSplash& splash = *s.hub.scene.FindObjectOfType<MoneyEarnSplash>();
    EXPECT_EQ(splash.moneyAmount->text, "$75");
    // The splash hangs under the stage that earned it, so it appears at that stage.
    EXPECT_EQ(&splash.transform().parent()->gameObject(), &bar.stages[2]->gameObject());
    EXPECT_EQ(bar.StageState(2), State::Passed);
    EXPECT_EQ(bar.StageState(3), State::Idle);
    // Half of the line's one second. The fill runs from 2/3 to 1, so halfway it is about 0.833.
    s.hub.Step(30);
    EXPECT_NEAR(bar.progressLine->fillAmount, 0.5f * (2.0f / 3.0f + 1.0f), 0.03f);
    // Makes 61 steps in all, one past the second, so the line is full and the final has just
    // become current.
    s.hub.Step(31);
    EXPECT_FLOAT_EQ(bar.progressLine->fillAmount, 1.0f);
    EXPECT_EQ(bar.StageState(3), State::Current);
    EXPECT_EQ(s.counter->refreshes, 1);  // the stage that became current pays nothing
    // With the 61 steps before, 101 have run, about 1.68 s, which is past the life of the splash.
    s.hub.Step(40);                      // 1.5 s after it came
    EXPECT_EQ(s.Splashes(), 0);

    // The final won: only the final stage passes, with the final's money.
    s.hub.data->userData.currentLeaguePos = 3;
    // The argument is one past the last stage index, 3, since no stage is left to become current.
    bar.UpdateLeagueStagesAnimatedPassed(4);
    EXPECT_EQ(s.counter->refreshes, 2);
    ASSERT_EQ(s.Splashes(), 1);
    EXPECT_EQ(s.hub.scene.FindObjectOfType<MoneyEarnSplash>()->moneyAmount->text, "$100");
    EXPECT_EQ(bar.StageState(3), State::Passed);

    // A lost game crosses out its stage and the final and pays nothing.
    bar.ResetBar();
    bar.UpdateLeagueStagesSolid(1);
    // Stage 1 is the game that was lost and stage 3 the final that can no longer be reached. The
    // counter stays at 2 from the two wins above.
    bar.UpdateLeagueStagesAnimatedLost(1);
    EXPECT_EQ(bar.StageState(1), State::Lost);
    EXPECT_EQ(bar.StageState(3), State::Lost);
    EXPECT_TRUE(bar.stages[1]->cross->activeSelf());
    EXPECT_EQ(s.counter->refreshes, 2);
}

// --- Championship progress ----------------------------------------------------------------------

TEST_F(MatchDisplaysTest, TheRoadToTheWorldCupShowsEveryChampionshipOfTheContentBeforeIt) {
    // The shipped list: USA, GERMANY, FRANCE, then the world cup; three leagues each.
    struct Case {
        const char* name;
        int championship, league;
        std::vector<D> dots;
    };
    // Three championships of three leagues make nine dots. The current dot is championship * 3 +
    // league: 1 and 0 give dot 3, 2 and 2 give dot 8. Dots before it are passed and dots after it
    // are next.
    const std::vector<Case> cases = {
        {"first championship, second league", 0, 1, {D::Passed, D::Current, D::Next, D::Next, D::Next, D::Next,
                                                      D::Next, D::Next, D::Next}},
        {"middle championship, first league", 1, 0, {D::Passed, D::Passed, D::Passed, D::Current, D::Next,
                                                      D::Next, D::Next, D::Next, D::Next}},
        {"last championship, last league", 2, 2, {D::Passed, D::Passed, D::Passed, D::Passed, D::Passed,
                                                   D::Passed, D::Passed, D::Passed, D::Current}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneRun::SaveRecord(*services, [&](UserData& u) {
            u.level = 12;
            u.currentChampionshipIndex = c.championship;
            u.currentLeagueIndex = c.league;
        });
        GameSceneRun run{*services};
        run.Start();
        run.StepSeconds(2.0);  // the bar comes up 1.5 s after the start screen
        const ChampionshipProgressUI& road = *run.ui->startScreenUI->championshipProgressUI;
        ASSERT_TRUE(GameSceneRun::Shown(road.progressToWorldCupTab.Get()));
        EXPECT_FALSE(GameSceneRun::Shown(road.worldCupTab.Get()));
        EXPECT_EQ(road.RoadChampionships(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(road.RoadDotStates(), c.dots);
        const auto& list = run.data->ChampionshipManager()->ChampionshipsList();
        // The stripe count differs between flags as the content sets it, so the last shown stripe
        // is checked against the last colour of the same championship's record.
        for (int i = 0; i < 3; ++i) {
            const CountryFlag& flag = *road.flags[static_cast<std::size_t>(i)];
            const auto& stripes = list[static_cast<std::size_t>(i)].ChampionshipFlag.stripes;
            ASSERT_EQ(flag.shownStripes(), static_cast<int>(stripes.size()));
            EXPECT_TRUE(Near(flag.stripes[stripes.size() - 1]->color, stripes.back()));
        }
        EXPECT_TRUE(GameSceneRun::Shown(road.roadGoal.Get()));
    }

    // During the world cup: the world-cup panel with the cup's own leagues.
    GameSceneRun::SaveRecord(*services, [](UserData& u) {
        u.level = 12;
        // Index 3 is the world cup in the shipped list. League 1 is the second of its three, so
        // its dots read passed, current, next.
        u.currentChampionshipIndex = 3;
        u.currentLeagueIndex = 1;
    });
    GameSceneRun run{*services};
    run.Start();
    run.StepSeconds(2.0);
    const ChampionshipProgressUI& road = *run.ui->startScreenUI->championshipProgressUI;
    EXPECT_FALSE(GameSceneRun::Shown(road.progressToWorldCupTab.Get()));
    ASSERT_TRUE(GameSceneRun::Shown(road.worldCupTab.Get()));
    EXPECT_EQ(road.worldCupDots[0]->state(), D::Passed);
    EXPECT_EQ(road.worldCupDots[1]->state(), D::Current);
    EXPECT_EQ(road.worldCupDots[2]->state(), D::Next);
}

TEST_F(MatchDisplaysTest, TheRoadRunsFromTheChampionshipAfterOneWorldCupToTheOneBeforeTheNext) {
    // Builds a list from a string with one championship per letter: W is a world cup, any other
    // letter is an ordinary championship.
    const auto list = [](const std::string& shape) {
        std::vector<Championship> out(shape.size());
        for (std::size_t i = 0; i < shape.size(); ++i) out[i].IsWorldCap = shape[i] == 'W';
        return out;
    };
    struct Case {
        const char* shape;
        int current;
        std::vector<int> road;
    };
    // In "oWooo" the cup is at 1, so the road starts at 2 and wraps past the end: 2, 3, 4, 0, the
    // same from position 2 as from 0. Without a cup the whole list is the road in order. When the
    // current championship is itself the cup, the road is empty.
    const Case cases[] = {
        {"ooW", 0, {0, 1}},      {"ooW", 1, {0, 1}},         {"oooW", 2, {0, 1, 2}},
        {"ooWoW", 3, {3}},       {"oWooo", 2, {2, 3, 4, 0}},  {"oWooo", 0, {2, 3, 4, 0}},
        {"ooo", 1, {0, 1, 2}},   {"ooW", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " at " + std::to_string(c.current));
        EXPECT_EQ(ChampionshipProgressUI::RoadTo(list(c.shape), c.current), c.road);
    }
}

// --- Match announcement -------------------------------------------------------------------------

TEST_F(MatchDisplaysTest, TheAnnouncementRestsAboveTheFieldAndNeverSitsUnderAResultPanel) {
    struct Case {
        const char* name;
        int playerScore, opponentScore;
        bool wonPoint;
    };
    // The scores are those before the point is played. At league position 2 the third point
    // decides the game, so a side standing at 2 ends it with the next one.
    const Case cases[] = {
        {"point won", 0, 0, true},
        {"point lost", 0, 0, false},
        {"game won", 2, 1, true},
        {"game lost", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneRun::SaveRecord(*services, [&](UserData& u) {
            u.level = 13;
            u.currentLeaguePos = 2;
            u.playerScore = c.playerScore;
            u.opponentScore = c.opponentScore;
        });
        GameSceneRun run{*services};
        run.Start();
        run.core->PlayButtonPressed();
        MatchAnnouncementUI& announcement = *run.ui->matchAnnouncementUI;
        engine::GameObject& tab = *announcement.matchAnnouncementTab;
        run.StepSeconds(3.0);  // the entrance is over
        ASSERT_TRUE(tab.activeInHierarchy());
        EXPECT_EQ(announcement.restingMatchName->text, "SEMIFINAL");
        // At rest it is a strip in the top sixth of the screen, under the score flags, clear of the field.
        const engine::Rect strip = RectOf(announcement.restingMatchName->gameObject());
        // The lower edge must lie above 1600 of 1920 pixels, as y grows upwards.
        EXPECT_GT(strip.min.y, 1920.0f * 5.0f / 6.0f);
        for (const Flag* flag : {run.ui->scoreUI->playerFlag.Get(), run.ui->scoreUI->opponentFlag.Get()})
            EXPECT_FALSE(Overlap(RectOf(announcement.matchAnnouncementTab->transform().Find("Strip")->gameObject()),
                                 RectOf(flag->flag->gameObject())));
        // Folding is judged by area, so it does not matter which side of the card has shrunk.
        const engine::Rect card = RectOf(announcement.matchName->gameObject());
        EXPECT_LT(card.size().x * card.size().y, 1.0f) << "the entrance card is folded away";

        // Ends the point through the same calls the game uses: LevelPassed for a point won,
        // GameOver for one lost.
        if (c.wonPoint)
            run.core->LevelPassed();
        else
            run.core->GameOver();
        run.StepSeconds(3.0);  // the result panel is up
        engine::GameObject& panel =
            c.wonPoint ? *run.ui->levelPassedUI->levelPassedTab : *run.ui->gameOverUI->gameOverTab;
        ASSERT_TRUE(panel.activeInHierarchy());
        // Asks for activity in the hierarchy, so the strip counts as gone whether it or a parent
        // was switched off.
        EXPECT_FALSE(tab.activeInHierarchy());
        // A single point's result has its smiley; a decided game has the league bar in its place.
        const bool decided = (c.wonPoint ? c.playerScore : c.opponentScore) == 2;
        const EndScreenGameStateUpdater& updater =
            c.wonPoint ? *run.ui->levelPassedUI->endScreenGameStateUpdater : *run.ui->gameOverUI->endScreenGameStateUpdater;
        // The smiley and the league bar share a place, so the smiley may be shown only while the
        // game is still open.
        EXPECT_EQ(GameSceneRun::Shown(updater.pointSmile.Get()), !decided);
        EXPECT_FALSE(updater.pointSmile->GetComponent<Smile>()->smileText->text.empty());
        // The level-passed panel's burst has played and switched itself off.
        if (c.wonPoint) {
            EXPECT_FALSE(run.ui->levelPassedUI->resultBurst->activeSelf());
        }

        // The next point brings it back, at rest; a decided game brings the next game's entrance.
        if (c.playerScore == 2 || c.opponentScore == 2) continue;
        // Only the first two cases come this far. A won point goes on with NextLevel, a lost one
        // is played again with Restart.
        if (c.wonPoint)
            run.core->NextLevel();
        else
            run.core->Restart();
        // One second is enough here because the strip returns at rest, while the first look above
        // waited three for the entrance.
        run.StepSeconds(1.0);
        EXPECT_TRUE(tab.activeInHierarchy());
    }
}

}  // namespace
}  // namespace huck

/*
 * Plays rounds in the fully built game scene. GameSceneRun holds the scene and steps it; the tests
 * pass or lose a level through its core, tap the buttons a player would, and then compare the game
 * data with the panels on show. Progress is saved before the run is made, and Start comes before
 * any stepping or tapping. Panels open with a delay, so the tests wait for them before they tap.
 * The last test calls the scene builder directly on damaged content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/Log.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/ui/Button.hpp"
#include "game/playfield/Fan.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/Tribune.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "game/ui/UI_InternetConnectionErrorUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

class GameSceneTest : public huck_test::TempDataFolder {};

TEST_F(GameSceneTest, ThePlayerGoesOnFromLevelToLevelThroughTheContinueButton) {
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    run.Start();
    ASSERT_TRUE(run.data->isPlaying) << "level 1 starts on the first frame";
    EXPECT_TRUE(GameSceneRun::Shown(run.ui->levelBarUI->levelBarTab.Get()));
    // The run is never restarted: each pass begins in the state the previous tap on Continue left,
    // so a fault in one change of level also shows in the passes after it.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(run.data->userData.level, level);
        run.core->LevelPassed();
        engine::GameObject& panel = *run.ui->levelPassedUI->levelPassedTab;
        // Steps until the panel is open and fails with the message if 5 seconds are not enough, so
        // the test does not depend on the exact delay.
        run.StepUntil([&] { return panel.activeInHierarchy(); }, 5.0, "the level-passed panel never opened");
        run.StepSeconds(1.0);  // the button pops in
        run.Tap(*GameSceneRun::Find(panel, "Continue"));
        EXPECT_FALSE(panel.activeInHierarchy());
        EXPECT_TRUE(run.data->isPlaying);
        EXPECT_EQ(run.data->userData.level, level + 1);
        EXPECT_EQ(run.ui->levelBarUI->currentLevel->text, "LEVEL " + std::to_string(level + 1));
        EXPECT_TRUE(GameSceneRun::Shown(run.ui->onboardingUI->onboardingTab.Get()));
    }
}

TEST_F(GameSceneTest, TheStadiumIsBuiltOnceAndHandedOnFromLevelToLevelWithItsFansReseated) {
    GameSceneRun run{*services};
    ASSERT_TRUE(run.built);
    run.Start();
    engine::GameObject* stadium = run.data->currentLevel->environment.Get();
    ASSERT_NE(stadium, nullptr);
    // Counts the top object and everything below it, using a list of open nodes instead of
    // recursion.
    const auto subtreeSize = [](engine::GameObject& top) {
        std::size_t n = 0;
        std::vector<engine::Transform*> open{&top.transform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            ++n;
            for (engine::Transform* child : t->children()) open.push_back(child);
        }
        return n;
    };
    // Taken before any change of level as the figure to hold later. A body left behind in a seat
    // would raise the count, a lost one would lower it.
    const std::size_t stadiumObjects = subtreeSize(*stadium);
    // These pointers are used again after both changes of level, which only works because the same
    // stadium is handed on. The ASSERT on environment below ends the test before they are touched
    // if it was not.
    const auto fans = stadium->GetComponentsInChildren<Fan>();
    ASSERT_GT(fans.size(), 200u);
    std::vector<std::string> bodiesBefore;
    for (Fan* fan : fans) bodiesBefore.push_back(fan->humanBody->name);

    // The level is passed with the crowd in the air; the next level (then a revived round) takes the
    // same stands over, every fan back at rest in its seat in one body drawn afresh.
    stadium->GetComponentInChildren<Tribune>()->StartFansJumping();
    run.StepSeconds(2.5);
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change == 0 ? "next level" : "revive");
        // Kept only to compare addresses; the old level is not read after the change.
        engine::GameObject* oldLevel = &run.data->currentLevel->gameObject();
        if (change == 0) run.core->NextLevel();
        else run.core->Revive();
        ASSERT_NE(&run.data->currentLevel->gameObject(), oldLevel);
        EXPECT_EQ(run.scene.FindObjectsOfType<Tribune>().size(), 1u) << "a second stadium was built";
        ASSERT_EQ(run.data->currentLevel->environment.Get(), stadium) << "the next level built a stadium of its own";
        EXPECT_EQ(stadium->transform().parent(), &run.data->currentLevel->transform());
        EXPECT_EQ(stadium->transform().localPosition(), glm::vec3(0.0f));
        run.Step();
        EXPECT_EQ(subtreeSize(*stadium), stadiumObjects) << "bodies were left behind or lost";
        int redressed = 0;
        for (std::size_t i = 0; i < fans.size(); ++i) {
            Fan& fan = *fans[i];
            EXPECT_EQ(fan.transform().children().size(), 1u) << "one body per fan";
            EXPECT_FALSE(fan._rigidbody->useGravity);
            EXPECT_NEAR(fan._rigidbody->position().y, fan.startPosition.y, 1e-3f);
            EXPECT_EQ(fan._rigidbody->velocity(), glm::vec3(0.0f));
            // Adds 1 for each fan whose body has another name than before. The next line then
            // stores the new name, so the revive is compared with the level before it and not with
            // the first one.
            redressed += fan.humanBody->name != bodiesBefore[i];
            bodiesBefore[i] = fan.humanBody->name;
        }
        // More than half is asked, not all, since a fresh draw can pick the same body again. With
        // 300 fans at least 151 would have to differ.
        EXPECT_GT(redressed, static_cast<int>(fans.size()) / 2) << "the bodies were not drawn again";
    }
}

TEST_F(GameSceneTest, ALostRoundOffersTheReviveVideoAndTheRestart) {
    // Saved before the run is made, so that play begins at level 4 and not at level 1.
    GameSceneRun::SaveLevel(*services, 4);
    GameSceneRun run{*services};
    run.Start();
    ASSERT_TRUE(run.data->isPlaying);
    const int attempts = run.data->userData.attempt;
    run.core->GameOver();
    engine::GameObject& panel = *run.ui->gameOverUI->gameOverTab;
    run.StepUntil([&] { return panel.activeInHierarchy(); }, 5.0, "the game-over panel never opened");
    run.StepSeconds(1.0);  // the offer pops in
    engine::GameObject* revive = GameSceneRun::Find(panel, "Revive");
    engine::GameObject* noThanks = GameSceneRun::Find(panel, "NoThanks");
    engine::GameObject* restart = GameSceneRun::Find(panel, "Restart");
    EXPECT_TRUE(GameSceneRun::Shown(revive));
    EXPECT_TRUE(GameSceneRun::Shown(noThanks));
    // While the revive is on offer the restart button stays hidden; turning the offer down is what
    // starts the round over.
    EXPECT_FALSE(GameSceneRun::Shown(restart));

    run.Tap(*noThanks);
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_TRUE(run.data->isPlaying);
    EXPECT_EQ(run.data->userData.level, 4);
    // The same level begins again as a new attempt: level stays at 4 and only the attempt count
    // goes up by one.
    EXPECT_EQ(run.data->userData.attempt, attempts + 1);
}

TEST_F(GameSceneTest, ReviveWithoutInternetShowsTheHintUntilItsTimeOrATapAndKeepsTheOffer) {
    GameSceneRun::SaveLevel(*services, 2);
    GameSceneRun run{*services};
    run.Start();
    run.StepSeconds(2.5);
    run.core->GameOver();
    engine::GameObject& panel = *run.ui->gameOverUI->gameOverTab;
    run.StepUntil([&] { return panel.activeInHierarchy(); }, 5.0, "the game-over panel never opened");
    run.StepSeconds(1.0);
    auto* errorUI = run.scene.FindObjectOfType<UI_InternetConnectionErrorUI>();
    ASSERT_NE(errorUI, nullptr);
    engine::GameObject& hint = *errorUI->hint;
    EXPECT_FALSE(GameSceneRun::Shown(&hint));

    // Takes the network away for as long as the object lives. The destructor restores it even when
    // a failed ASSERT leaves the test early. It is declared after the run, so it is also undone
    // before the run is destroyed.
    struct Offline {
        explicit Offline(engine::Reachability& r) : reachability(r) { reachability.SetOfflineOverride(true); }
        ~Offline() { reachability.SetOfflineOverride(false); }
        engine::Reachability& reachability;
    } offline(services->reachability());
    engine::GameObject& revive = *GameSceneRun::Find(panel, "Revive");
    run.Tap(revive);
    // The local network's own view of its video, as the scene shows it.
    engine::LocalAdVideoView& host = *services->localAdNetwork()->view();
    // Without a connection the tap must bring up the hint in place of the video, and the round
    // stays lost.
    EXPECT_FALSE(GameSceneRun::Shown(host.overlay()));
    EXPECT_TRUE(GameSceneRun::Shown(&hint));
    EXPECT_TRUE(panel.activeInHierarchy()) << "the offer stays";
    EXPECT_FALSE(run.data->isPlaying);
    // The hint is still there after 2 seconds and gone after 3, so its time has to end between the
    // two. A change to that time needs these steps changed as well.
    run.StepSeconds(2.0);
    EXPECT_TRUE(GameSceneRun::Shown(&hint));
    run.StepSeconds(1.0);
    EXPECT_FALSE(GameSceneRun::Shown(&hint)) << "the hint goes away by itself";

    // The offer can be tapped again once the hint has gone. This time the hint is tapped straight
    // away, well before it would leave by itself.
    run.Tap(revive);
    ASSERT_TRUE(GameSceneRun::Shown(&hint));
    run.Tap(hint);
    EXPECT_FALSE(GameSceneRun::Shown(&hint)) << "a tap takes it away";
    EXPECT_TRUE(GameSceneRun::Shown(&revive));
}

TEST_F(GameSceneTest, AWatchedReviveVideoContinuesTheRoundWhereItWasLost) {
    GameSceneRun::SaveLevel(*services, 2);
    GameSceneRun run{*services};
    run.Start();
    run.StepSeconds(2.5);  // the local network has a video loaded by now
    // Read before the round is lost, as the value the revived round has to come back to.
    const int zone = run.data->CurrentZoneIndex;
    run.core->GameOver();
    engine::GameObject& panel = *run.ui->gameOverUI->gameOverTab;
    run.StepUntil([&] { return panel.activeInHierarchy(); }, 5.0, "the game-over panel never opened");
    run.StepSeconds(1.0);
    run.Tap(*GameSceneRun::Find(panel, "Revive"));
    // The local network's own view of its video, as the scene shows it.
    engine::LocalAdVideoView& host = *services->localAdNetwork()->view();
    ASSERT_TRUE(GameSceneRun::Shown(host.overlay())) << "no video on screen";
    // The end card marks the end of the video, and its continue button is needed to get back to
    // the game. The limit is long because the video plays through first.
    run.StepUntil([&] { return GameSceneRun::Shown(host.endCard()); }, 30.0, "the video never ended");
    run.Tap(host.continueButton()->gameObject());
    // A few frames let the closing of the video take effect in the game before the results are
    // read.
    run.Step(3);
    EXPECT_FALSE(GameSceneRun::Shown(host.overlay()));
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_TRUE(run.data->isPlaying);
    EXPECT_EQ(run.data->CurrentZoneIndex, zone);
    EXPECT_EQ(run.data->userData.level, 2);
}

TEST_F(GameSceneTest, AfterLevelTenTheCongratulationLeadsToTheChampionshipsStartScreen) {
    GameSceneRun::SaveLevel(*services, 10);
    GameSceneRun run{*services};
    run.Start();
    run.core->LevelPassed();
    run.StepSeconds(2.0);
    engine::GameObject& passed = *run.ui->levelPassedUI->levelPassedTab;
    ASSERT_TRUE(passed.activeInHierarchy());
    // After level 10 the panel opens without its button. The player is taken on by the
    // congratulation, which appears by itself a little later.
    EXPECT_FALSE(GameSceneRun::Shown(run.ui->levelPassedUI->button.Get())) << "level 10 is left another way";
    engine::GameObject& congrats = *run.ui->tournamentCongrats;
    run.StepUntil([&] { return congrats.activeInHierarchy(); }, 3.0, "no congratulation");
    run.StepSeconds(1.0);
    run.Tap(*GameSceneRun::Find(congrats, "Play"));
    EXPECT_FALSE(congrats.activeInHierarchy());
    EXPECT_FALSE(passed.activeInHierarchy());
    EXPECT_EQ(run.data->userData.level, 11);
    // Unlike Continue between ordinary levels, Play does not start the round: level 11 is set, but
    // the start screen waits for a tap.
    EXPECT_FALSE(run.data->isPlaying);
    EXPECT_TRUE(GameSceneRun::Shown(run.ui->startScreenUI->tapToPlayTab.Get()));
}

TEST_F(GameSceneTest, ContentThatCannotBeUsedStopsTheBuildNamingTheFile) {
    const std::filesystem::path assets = std::filesystem::path(root) / "assets";
    // The damage is done to a copy in the temporary folder, so the real assets stay as they are
    // for other tests.
    std::filesystem::copy(HUCK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    {
        // The inner block closes the stream, and with it writes the file out, before the build
        // reads it.
        std::ofstream broken(assets / "ui" / "screens.json", std::ios::trunc);
        // Well-formed JSON with nothing in it, so the build has to fail on the missing content and
        // not on the syntax. The message must name both the file and the missing FeverTab.
        broken << R"({"clips": [], "controllers": []})";
    }
    engine::Scene scene;
    std::vector<std::string> errors;
    EXPECT_FALSE(BuildGameScene(scene, assets.string(), &errors));
    // ASSERT is needed here, as front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("screens.json"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("FeverTab"), std::string::npos) << errors.front();
    // A failed build must leave no half-made objects in the scene.
    EXPECT_EQ(scene.objectCount(), 0u);
}

}  // namespace
}  // namespace huck

// Levels, zones and opponents built from the shipped templates: which figures show from the first
// frame, which way the waiting teammates face, the current/next/finish zones, the opponents' flags
// and the fireworks markers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/playfield/LevelBuilder.hpp"
#include "game/playfield/Opponent.hpp"
#include "game/playfield/PlayfieldFixture.hpp"

using namespace huck;
using huck_test::PlayfieldTest;
using huck_test::ShippedPlayfield;

namespace {

// Adds nothing to the playfield fixture; it only gives these tests a suite name of their own.
class LevelTest : public PlayfieldTest {};

// The horizontal direction a figure faces.
glm::vec3 Facing(const Stickman& s) {
    // The height is dropped before normalising, so a leaning figure still gives a unit direction.
    // A figure facing straight up or down would leave no length to normalise.
    glm::vec3 f = s.transform().forward();
    f.y = 0.0f;
    return glm::normalize(f);
}

// The vector must have a horizontal part, as in Facing; two teammates exactly above each other
// would not.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return glm::normalize(v);
}

// Counts the given transform itself as well as everything below it, at any depth, and the name
// must match exactly.
int CountNamed(const engine::Transform& t, const std::string& name) {
    int n = t.gameObject().name == name ? 1 : 0;
    for (const engine::Transform* c : t.children()) n += CountNamed(*c, name);
    return n;
}

}  // namespace

TEST_F(LevelTest, StartingAtZoneThreeHidesTheEarlierZonesAndTurnsTheWaitingTeammates) {
    // Play starts at zone 3, so zones 0 to 2 are already behind the thrower and must be hidden.
    Level& level = SpawnLevel(ShippedPlayfield().easyLevelPrefabs[0], 3);
    // Checked before the first step on purpose: other code may ask for zones right after the level
    // is spawned.
    ASSERT_EQ(level.Zones().size(), 10u);  // the zones exist as soon as the level does
    Step(1);
    for (int i = 0; i < 10; ++i) {
        Zone* zone = level.ZoneAt(i);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->gameObject().activeInHierarchy(), i >= 3) << "zone " << i;
        // The whole zone goes: no figure of it is left to draw.
        for (Stickman* s : zone->gameObject().GetComponentsInChildren<Stickman>(true))
            EXPECT_EQ(s->gameObject().activeInHierarchy(), i >= 3) << "zone " << i;
    }
    // The thrower keeps the template's orientation (facing +z); the later teammates face the one before.
    EXPECT_NEAR(glm::dot(Facing(*level.ZoneAt(3)->Stickman()), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    // Starts at 4 because zone 3 holds the thrower, who keeps his own direction. A dot product of
    // 1 between unit vectors means that both point the same way.
    for (int i = 4; i < 10; ++i) {
        const glm::vec3 toPrevious = Flat(level.ZoneAt(i - 1)->Stickman()->transform().position() -
                                          level.ZoneAt(i)->Stickman()->transform().position());
        EXPECT_NEAR(glm::dot(Facing(*level.ZoneAt(i)->Stickman()), toPrevious), 1.0f, 1e-4f) << "zone " << i;
    }
    // Zones are children of their spawn points, in spawn-point order.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(level.ZoneAt(i)->transform().parent(),
                  level.zonesSpawnPoints[static_cast<std::size_t>(i)].Get());
    // The environment came with the level, as its child.
    ASSERT_TRUE(level.environment);
    // Being a child of the level, the environment is tied to the level's place in the hierarchy
    // and not to any zone.
    EXPECT_EQ(level.environment->transform().parent(), &level.transform());
}

TEST_F(LevelTest, CurrentNextAndFinishZonesFollowTheZoneIndex) {
    Level& level = SpawnLevel(ShippedPlayfield().levelPrefabs[0], 0);
    Step(1);
    EXPECT_EQ(level.CurrentZone(), level.ZoneAt(0));
    EXPECT_EQ(level.NextZone(), level.ZoneAt(1));
    // No step follows this change: the level has to work out its zones from the index each time it
    // is asked.
    data->CurrentZoneIndex = 9;
    EXPECT_EQ(level.CurrentZone(), level.FinishZone());
    EXPECT_EQ(level.FinishZone(), level.ZoneAt(9));
    // Nothing comes after the last zone, so callers must be ready for a null pointer here.
    EXPECT_EQ(level.NextZone(), nullptr);
    EXPECT_EQ(data->CurrentStickman(), level.FinishZone()->Stickman());
    EXPECT_TRUE(data->isFinish());
}

TEST_F(LevelTest, OpponentFlagsDecideByPrecedenceAndAFlaglessOpponentNeverMoves) {
    struct Case {
        bool runner, right, left;
        const char* expectedTrigger;  // empty: stands still
    };
    // The order is runner, then right, then left: a runner with a side-step flag still runs, and
    // with both side steps set the right one wins.
    const Case cases[] = {
        {true, false, true, "Run"},
        {true, true, false, "Run"},
        {false, true, true, "SideStepRight"},
        {false, false, true, "SideStepLeft"},
        {false, false, false, ""},
    };
    // One thrower serves all cases. He stands outside the zones that are built and destroyed in
    // the loop.
    Stickman& thrower = SpawnFigure(false, {0, 0, 0});
    data->isPlaying = true;
    data->LevelEnvironment = engine::Template();  // the one-zone levels below need no stadium
    for (const Case& c : cases) {
        ZoneContent content;
        content.name = "lane";
        OpponentContent o;
        o.placement.position = {0.0f, 0.0f, 9.0f};
        o.isRunner = c.runner;
        o.isSideStepRight = c.right;
        o.isSideStepLeft = c.left;
        content.opponents.push_back(o);
        engine::GameObject& zoneObject = scene().Instantiate(
            MakeZoneTemplate(std::make_shared<ZoneContent>(content), ShippedPlayfield().figures),
            glm::vec3(0.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
        Zone& zone = *zoneObject.GetComponent<Zone>();
        // The zone's own teammate is switched off before the pointer to him is replaced below;
        // afterwards the zone no longer leads to him.
        zone.stickman->gameObject().SetActive(false);  // the lone thrower above takes the disc
        // The hub's current teammate is the thrower: a level of one zone whose teammate he is.
        Level& level = zoneObject.AddComponent<Level>();
        // The level is put together by hand from this one zone and made current, so that the game
        // data finds the thrower as the current teammate.
        level.zones = {engine::Ref<Zone>(&zone)};
        zone.stickman = &thrower;
        data->currentLevel = &level;
        data->CurrentZoneIndex = 0;
        ASSERT_EQ(zone.Opponents.size(), 1u);
        Stickman& figure = *zone.Opponents[0]->stickman;
        // One step lets the new figures start before the body position is noted, so settling in
        // does not count as movement.
        Step(1);
        const glm::vec3 before = figure.BodyPosition();
        zone.ActivateOpponents();
        // An empty trigger text begins with the terminating zero, so this is false for the
        // opponent that stands still.
        if (*c.expectedTrigger) {
            EXPECT_TRUE(huck_test::HasTrigger(figure, c.expectedTrigger)) << c.expectedTrigger;
            EXPECT_FALSE(figure.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
        }
        StepSeconds(0.3);
        const float moved = glm::distance(before, figure.BodyPosition());
        if (*c.expectedTrigger) {
            EXPECT_GT(moved, 0.5f) << c.expectedTrigger;
        } else {
            // Compared exactly, because an opponent without flags must not drift at all.
            EXPECT_EQ(moved, 0.0f);
            EXPECT_FALSE(figure.isRunning);
        }
        if (c.runner) {
            // Only a runner is given a target. He heads for the thrower, with a defence radius
            // that must lie within the configured limits.
            EXPECT_EQ(figure.runToTarget.Get(), &thrower.transform());
            EXPECT_GE(figure.defenceRadius, data->stickmanDefenceRadiusMin);
            EXPECT_LE(figure.defenceRadius, data->stickmanDefenceRadiusMax);
        }
        zone.DeactivateOpponents();
        EXPECT_FALSE(figure.isRunning);
        // The step after this lets the destruction take effect before the next case builds its
        // zone in the same place.
        scene().Destroy(zoneObject);
        Step(1);
    }
}

TEST_F(LevelTest, AnOpponentInactiveWhenItsZoneWasMadeIsNeverActivatedSaddenedOrCelebrating) {
    ZoneContent content;
    content.name = "bench";
    OpponentContent benched;
    benched.placement.position = {2.0f, 0.0f, 6.0f};
    benched.isRunner = true;
    benched.active = false;
    OpponentContent playing;
    playing.placement.position = {-2.0f, 0.0f, 6.0f};
    playing.isSideStepLeft = true;
    content.opponents = {benched, playing};
    engine::GameObject& zoneObject = scene().Instantiate(
        MakeZoneTemplate(std::make_shared<ZoneContent>(content), ShippedPlayfield().figures), glm::vec3(0.0f),
        glm::quat(1, 0, 0, 0));
    Zone& zone = *zoneObject.GetComponent<Zone>();
    // Two opponents were placed but just the active one is a member; membership is settled when
    // the zone is made.
    ASSERT_EQ(zone.Opponents.size(), 1u);
    // The benched opponent comes first in the content, so he is the first child of the opponents'
    // parent although he is missing from the member list.
    Opponent* inactive = zone.opponentsParent->GetChild(0)->gameObject().GetComponent<Opponent>();
    ASSERT_NE(inactive, nullptr);
    EXPECT_NE(zone.Opponents[0].Get(), inactive);
    // Switching it on later does not make it a member either.
    inactive->gameObject().SetActive(true);
    Step(1);
    // All four walks over the opponents run in turn, so none of them may reach the benched figure.
    zone.ActivateOpponents();
    zone.DeactivateOpponents();
    zone.SetOpponentsSad();
    zone.VictoryForOpponents();
    Step(1);
    EXPECT_FALSE(inactive->stickman->isRunning);
    EXPECT_FALSE(inactive->stickman->isReadyToRun);
    EXPECT_FALSE(inactive->stickman->isCelebrating);
    // The playing opponent does celebrate, which shows that the walks did their work and the
    // checks above did not pass for lack of any call.
    EXPECT_TRUE(zone.Opponents[0]->stickman->isCelebrating);
}

TEST_F(LevelTest, DestroyedOpponentsAreSkippedByTheZoneWalks) {
    Level& level = SpawnLevel(ShippedPlayfield().levelPrefabs[1], 0);
    Step(1);
    Zone& zone = *level.CurrentZone();
    // One opponent is destroyed and another must be left to show that the walk went on past the
    // gap.
    ASSERT_GE(zone.Opponents.size(), 2u);
    scene().Destroy(zone.Opponents[0]->gameObject());
    Step(1);
    // The destroyed opponent keeps his slot in the list, but the reference now tests false. Walks
    // must check each entry before using it.
    EXPECT_FALSE(zone.Opponents[0]);
    data->isPlaying = true;
    // Each walk meets the dead entry first, since it is at index 0.
    level.ActivateCurrentOpponents();
    level.DeactivateCurrentOpponents();
    level.SetOpponentsSad();
    level.VictoryForOpponents();
    EXPECT_TRUE(zone.Opponents[1]->stickman->isCelebrating);
}

TEST_F(LevelTest, FireworksGoOffOnlyOverTheDirectChildrenOfTheMarkersParent) {
    Level& level = SpawnLevel(ShippedPlayfield().levelPrefabs[2], 2);
    Step(1);
    engine::Transform& parent = *level.fireworksSpawnPointsParent;
    // Taken before the nested object and the fireworks are added, so it is the number of real
    // markers.
    const int markers = parent.childCount();
    ASSERT_GT(markers, 0);
    // A grandchild marker: it must get none.
    engine::GameObject& nested = scene().CreateGameObject("nested", parent.GetChild(0));
    nested.transform().SetLocalPosition({0, 3, 0});
    level.SpawnFireworks();
    // The count covers the whole subtree, so together with one firework per marker below it rules
    // out extra ones anywhere deeper.
    EXPECT_EQ(CountNamed(parent, "Fireworks"), markers);
    for (engine::Transform* marker : parent.children()) {
        // Only immediate children are counted, so a firework hung further down would not satisfy
        // the check.
        int direct = 0;
        for (engine::Transform* child : marker->children()) direct += child->gameObject().name == "Fireworks";
        EXPECT_EQ(direct, 1);
        for (engine::Transform* child : marker->children())
            if (child->gameObject().name == "Fireworks") {
                // The firework must go off at its marker's own place, not at the parent's origin.
                EXPECT_NEAR(glm::distance(child->position(), marker->position()), 0.0f, 1e-4f);
            }
    }
    EXPECT_EQ(CountNamed(nested.transform(), "Fireworks"), 0);
    // The mortar is part of the first marker itself, so this covers a child that came with the
    // level, not just the one added by the test.
    EXPECT_EQ(CountNamed(*parent.GetChild(0)->Find("mortar"), "Fireworks"), 0);
}

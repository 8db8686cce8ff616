// The stadium around the field: shared materials on every surface, fans on their own bodies, the
// one tribune that sets them jumping, and the fans' bounce rule.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/playfield/EnvironmentContent.hpp"
#include "game/playfield/Fan.hpp"
#include "game/playfield/PlayfieldFixture.hpp"
#include "game/playfield/Tribune.hpp"

using namespace huck;
using huck_test::PlayfieldTest;
using huck_test::ShippedPlayfield;

namespace {

class StadiumTest : public PlayfieldTest {};

}  // namespace

TEST_F(StadiumTest, EverySurfaceIsPaintedThroughASharedMaterialTheThemesCanReach) {
    const auto& lib = ShippedPlayfield();
    engine::GameObject& env = scene().Instantiate(lib.levelEnvironment, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    std::set<const engine::Material*> used;
    int renderers = 0;
    for (engine::MeshRenderer* r : env.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        ++renderers;
        ASSERT_NE(r->sharedMaterial, nullptr) << r->gameObject().name;
        EXPECT_EQ(r->color, glm::vec4(1.0f)) << r->gameObject().name << " carries a colour of its own";
        used.insert(r->sharedMaterial.get());
    }
    EXPECT_GT(renderers, 500);
    for (const std::string& name : EnvironmentMaterialNames())
        EXPECT_TRUE(used.count(lib.materials->Environment(name).get())) << "nothing is painted with " << name;
    // Repainting a material repaints every surface made with it.
    const glm::vec4 red(1, 0, 0, 1);
    lib.materials->Environment("sit1")->color = red;
    int seats = 0;
    for (engine::MeshRenderer* r : env.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->sharedMaterial == lib.materials->Environment("sit1")) {
            EXPECT_EQ(r->drawnColor(), red);
            ++seats;
        }
    EXPECT_GT(seats, 10);
    lib.materials->Environment("sit1")->color = lib.environmentContent->colors.at("sit1");
}

TEST_F(StadiumTest, FansStandOnTheirOwnBodiesUnderOneTribuneAndAllJumpAtLevelPassed) {
    engine::GameObject& env =
        scene().Instantiate(ShippedPlayfield().levelEnvironment, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    const auto tribunes = env.GetComponentsInChildren<Tribune>();
    ASSERT_EQ(tribunes.size(), 1u);
    const auto fans = env.GetComponentsInChildren<Fan>();
    EXPECT_GT(fans.size(), 200u);
    std::set<std::string> bodies;
    for (Fan* fan : fans) {
        ASSERT_NE(fan->GetComponent<engine::Rigidbody>(), nullptr);
        ASSERT_TRUE(fan->humanBody);
        EXPECT_EQ(fan->humanBody->transform().parent(), &fan->transform());
        EXPECT_FALSE(fan->_rigidbody->useGravity);
        bodies.insert(fan->humanBody->name);
        // Faces the field: across it from the side stands, back along it from behind the finish.
        const glm::vec3 forward = fan->humanBody->transform().forward();
        const glm::vec3 p = fan->transform().position();
        const glm::vec3 field = p.z > 108.0f ? glm::vec3(0, 0, -1) : glm::vec3(p.x < 0 ? 1.0f : -1.0f, 0, 0);
        EXPECT_GT(glm::dot(forward, field), 0.99f);
    }
    EXPECT_GE(bodies.size(), 4u);  // dressed at random from several spectator bodies
    Step(1);
    tribunes[0]->StartFansJumping();
    StepSeconds(2.2);  // the longest delay is 2 s of real time
    int airborne = 0;
    for (Fan* fan : fans) airborne += fan->_rigidbody->position().y > fan->startPosition.y + 0.05f;
    EXPECT_GT(airborne, static_cast<int>(fans.size()) / 2);
}

TEST_F(StadiumTest, AFanFallingBackToItsSeatIsLaunchedAgainInThatFrame) {
    engine::GameObject& go = scene().CreateGameObject("fan");
    go.transform().SetPosition({0.0f, 3.0f, 0.0f});
    go.AddComponent<engine::Rigidbody>();
    Fan& fan = go.AddComponent<Fan>();
    fan.jumpPower = {6.0f};
    fan.jumpDelay = {0.0f};
    Step(1);
    EXPECT_FALSE(fan._rigidbody->useGravity);
    fan.StartJumping();
    EXPECT_EQ(fan.choosedIndex, 0);
    Step(1);
    EXPECT_TRUE(fan._rigidbody->useGravity);
    EXPECT_GT(fan._rigidbody->velocity().y, 4.0f);
    // Up and back down: at the seat height on the way down it goes up again at once.
    float lowest = 1e9f;
    int launches = 0;
    float lastVy = fan._rigidbody->velocity().y;
    for (int i = 0; i < 5 * 60; ++i) {
        Step(1);
        const float vy = fan._rigidbody->velocity().y;
        lowest = std::min(lowest, fan._rigidbody->position().y);
        if (lastVy < 0.0f && vy > 0.0f) {
            ++launches;
            EXPECT_NEAR(vy, 6.0f, 0.25f);
        }
        lastVy = vy;
    }
    EXPECT_GE(launches, 3);
    EXPECT_GT(lowest, 3.0f - 0.25f);  // never sinks much below its seat
}

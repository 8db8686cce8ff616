/*
 * Steps a headless scene frame by frame and checks how many particles a system holds under time,
 * distance and burst emission, and after Stop. Make supplies a system that emits nothing by
 * itself, so each test counts just what it switches on. Sixty steps make one second of game time
 * at normal speed.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"

using namespace engine;

namespace {

struct Particles : ::testing::Test {
    Scene scene;
    HeadlessRunner runner{scene};
    ParticleSystem& Make() {
        ParticleSystem* ps = nullptr;
        scene.Build([&] {
            ps = &scene.CreateGameObject("Particles").AddComponent<ParticleSystem>();
            ps->rateOverTime = 0.0f;
            // Ten seconds outlasts the tests that count every emitted particle, so none expires
            // midway.
            ps->startLifetime = 10.0f;
            ps->startSpeed = 0.0f;
        });
        return *ps;
    }
};

}  // namespace

TEST_F(Particles, EmitOverTimeInGameTime) {
    ParticleSystem& ps = Make();
    ps.rateOverTime = 20.0f;
    runner.Step(60);
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    scene.time().timeScale = 0.5f;  // half speed: half the particles per real second
    runner.Step(60);
    EXPECT_NEAR(ps.particleCount(), 30, 1);
}

TEST_F(Particles, EmitOverDistanceAlongThePath) {
    ParticleSystem& ps = Make();
    ps.rateOverDistance = 2.0f;
    runner.Step(1);
    for (int i = 0; i < 10; ++i) {
        ps.transform().SetPosition({0.5f * static_cast<float>(i + 1), 0, 0});
        runner.Step(1);
    }
    // Ten moves of 0.5 cover 5 units, and 2 particles per unit makes 10.
    EXPECT_EQ(ps.particleCount(), 10);
    for (const auto& p : ps.particles()) {
        EXPECT_GE(p.position.x, 0.0f);
        EXPECT_LE(p.position.x, 5.0f + 0.51f);
    }
}

TEST_F(Particles, StopLetsTheLivingFinishThenStopsPlaying) {
    ParticleSystem& ps = Make();
    ps.rateOverTime = 30.0f;
    ps.startLifetime = 0.5f;
    runner.Step(30);
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    const int alive = ps.particleCount();
    EXPECT_GT(alive, 0);
    runner.Step(10);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_LE(ps.particleCount(), alive);
    // With the ten steps above this makes 40, past the 30 steps (0.5 s) that the youngest particle
    // can live.
    runner.Step(30);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(Particles, BurstsGravityAndTheCap) {
    ParticleSystem& ps = Make();
    ps.bursts = {{0.1f, 5}, {0.3f, 500}};
    ps.maxParticles = 50;
    ps.gravityModifier = 1.0f;
    ps.looping = false;
    ps.duration = 1.0f;
    runner.Step(12);
    EXPECT_EQ(ps.particleCount(), 5);
    // This reaches 0.4 s, past the second burst: 5 + 500 is cut to maxParticles.
    runner.Step(12);
    EXPECT_EQ(ps.particleCount(), 50);
    for (const auto& p : ps.particles()) EXPECT_LT(p.velocity.y, 0.0f);
}

/*
 * Follows particle effects from their start through emission to the death of their last particle.
 * Each test sets the component up before the first step, so the first simulated frame already runs
 * with the chosen values, and then compares the playing state and the particle count with the time
 * that has passed. Playing and being alive are separate: a stopped effect no longer plays but
 * stays alive until its particles have gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem& Burst(int count, float lifetime) {
    auto& ps = GameObject::Create("Explosion").AddComponent<ParticleSystem>();
    ps.Loop(false);
    ps.Duration(0.5f);
    // With no steady emission the burst is the only source, so tests can expect the particle count
    // to equal it exactly.
    ps.EmissionRate(0);
    ps.Burst(count);
    ps.StartLifetime(lifetime);
    return ps;
  }
};

TEST_F(ParticleSystemTest, ANonLoopingBurstEndsWhenItsLastParticleDies) {
  auto& ps = Burst(30, 1.0f);
  EXPECT_TRUE(ps.IsPlaying());  // play on awake, before the first frame ran
  Step();
  EXPECT_EQ(ps.ParticleCount(), 30);
  StepSeconds(0.9f);
  // The 0.5 s duration is over by now, but particles living 1 s keep a non-looping effect playing.
  // Another 0.2 s takes them past their lifetime.
  EXPECT_TRUE(ps.IsPlaying());
  StepSeconds(0.2f);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ReactivatingAPooledEffectPlaysItAgain) {
  auto& ps = Burst(5, 0.2f);
  StepSeconds(1);
  ASSERT_FALSE(ps.IsPlaying());
  ps.GetGameObject().SetActive(false);
  ps.GetGameObject().SetActive(true);
  EXPECT_TRUE(ps.IsPlaying());
  Step();
  EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, StopEndsPlayingAndLetsParticlesFinish) {
  auto& ps = GameObject::Create("Smoke").AddComponent<ParticleSystem>();
  ps.EmissionRate(60);
  ps.StartLifetime(0.5f);
  StepSeconds(1);
  EXPECT_TRUE(ps.IsPlaying());  // looping by default
  const int alive = ps.ParticleCount();
  // At 60 a second and 0.5 s of life about 30 particles are alive at once; 20 leaves room for
  // frame rounding.
  EXPECT_GT(alive, 20);
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  // This is longer than the 0.5 s lifetime, so even a particle emitted just before Stop has died.
  StepSeconds(0.6f);
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingStartsUntilPlay) {
  auto& ps = GameObject::Create("Boost").AddComponent<ParticleSystem>();
  ps.PlayOnAwake(false);
  EXPECT_FALSE(ps.IsPlaying());
  StepSeconds(0.5f);
  EXPECT_EQ(ps.ParticleCount(), 0);
  ps.Play();
  EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, EmissionNeverExceedsTheParticleLimit) {
  auto& ps = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
  ps.MaxParticles(50);
  ps.EmissionRate(1000);
  // No particle dies within the one second simulated, so only the limit can hold the count at 50.
  ps.StartLifetime(5);
  StepSeconds(1);
  EXPECT_EQ(ps.ParticleCount(), 50);
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongTheConeAndFall) {
  auto& ps = Burst(20, 2.0f);
  ps.StartSpeed(10);
  // Without spread the whole start speed goes straight up, which is why x must stay at 0.
  ps.SpreadAngle(0);
  ps.GravityModifier(1);
  Step();
  StepSeconds(0.5f);
  for (const auto& p : ps.Particles()) {
    EXPECT_NEAR(p.position.x, 0, 1e-4);
    EXPECT_LT(p.velocity.y, 10);  // gravity slowed the climb
    EXPECT_GT(p.position.y, 0);
  }
}

}  // namespace

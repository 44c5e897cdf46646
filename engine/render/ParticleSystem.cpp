/*
 * Moves, ages and emits particles. Simulate drives it: it first carries out a start armed by
 * OnEnable, then ages and packs the live particles, and last emits what is due, so a new particle
 * is first seen at age zero where it was born. Awake and OnDestroy keep the render system's list
 * of raw pointers in step with the component's life.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Effects draw their own numbers so that adding one never shifts the game's random sequence.
std::uint32_t nextSeed = 0x9e3779b9u;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleSystem::ParticleSystem() : rng(nextSeed += 0x6d2b79f5u) {
  particles.reserve(static_cast<std::size_t>(maxParticles));
}

void ParticleSystem::MaxParticles(int value) {
  maxParticles = std::max(0, value);
  particles.reserve(static_cast<std::size_t>(maxParticles));
  if (particles.size() > static_cast<std::size_t>(maxParticles))
    particles.resize(static_cast<std::size_t>(maxParticles));
}

void ParticleSystem::Play() {
  autoPlayPending = false;
  if (playing) return;
  playing = true;
  time = 0;
  emitCarry = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  autoPlayPending = false;
  playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles.clear();
}

float ParticleSystem::NextFloat() {
  // xorshift32
  rng ^= rng << 13;
  rng ^= rng >> 17;
  rng ^= rng << 5;
  // The top 24 bits times 2^-24: each value fits a float exactly, so the result can be 0 but stays
  // below 1.
  return static_cast<float>(rng >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
  const Transform& t = GetTransform();
  const Vec3 origin = t.Position();
  const Quat rotation = t.Rotation();
  const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
  for (int i = 0; i < count && particles.size() < static_cast<std::size_t>(maxParticles); ++i) {
    // Uniform direction within the cone around +y.
    const float cosMax = std::cos(spread);
    // The cosine, not the angle, is drawn evenly, or directions would crowd around the axis. At
    // 180 degrees cosMax is -1 and cosA spans the whole sphere.
    const float cosA = 1 - NextFloat() * (1 - cosMax);
    const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    const float phi = NextFloat() * 6.28318530718f;
    const Vec3 dir = rotation * Vec3(sinA * std::cos(phi), cosA, sinA * std::sin(phi));
    Particle p;
    p.position = origin + dir * (shapeRadius * NextFloat());
    p.velocity = dir * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (autoPlayPending) {
    autoPlayPending = false;
    if (playOnAwake) Play();
  }
  if (dt <= 0) return;
  const Color fadeTo = endColorSet ? endColor : Color{startColor.r, startColor.g, startColor.b, 0};
  const float finalSize = endSize < 0 ? startSize : endSize;
  const Vec3 pull(0, -9.81f * gravity * dt, 0);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles.size(); ++i) {
    Particle p = particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += pull;
    p.position += p.velocity * dt;
    const float k = p.age / p.lifetime;
    p.size = startSize + (finalSize - startSize) * k;
    p.color = Mix(startColor, fadeTo, k);
    // kept never passes i, so packing in place overwrites no particle still to be read, and birth
    // order holds.
    particles[kept++] = p;
  }
  particles.resize(kept);

  if (!playing) return;
  time += dt;
  const float cycle = std::max(duration, 1e-3f);
  // time already includes dt, so time - dt is where the step began. With a cycle of 5 s and a step
  // from 4.75 to 5.25, only 0.25 s of emission counts.
  const float emitting = std::min(dt, std::max(0.0f, cycle - (time - dt)));
  emitCarry += emissionRate * (loop ? dt : emitting);
  // The fraction waits for later frames: 10 per second over 0.25 s gives 2.5, so 2 are emitted and
  // 0.5 is kept.
  const int due = static_cast<int>(emitCarry);
  emitCarry -= static_cast<float>(due);
  Emit(due);
  if (time >= cycle) {
    if (loop) {
      // Keeping the overshoot stops the cycle from drifting: 5.25 of 5 becomes 0.25.
      time = std::fmod(time, cycle);
      Emit(burst);
    } else if (particles.empty()) {
      playing = false;
    }
  }
}

void ParticleSystem::Awake() {
  RenderSystem::Get().Add(this);
}

void ParticleSystem::OnEnable() {
  autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
  Stop(true);
}

void ParticleSystem::OnDestroy() {
  RenderSystem::Remove(this);
}

}  // namespace engine

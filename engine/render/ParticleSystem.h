#pragma once
// Particles simulated on the CPU in world space, every frame in scaled time, whether or not
// anything draws them. A system plays for Duration seconds (again and again when looping),
// emitting Burst particles at the start of each cycle and EmissionRate per second throughout.
// IsPlaying is true from Play until Stop, or, when not looping, until the cycle has ended and
// its last particle has died: an object pool can recycle an effect once it answers false.
// Play-on-awake systems start when their object becomes active; deactivation clears them.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  engine::Color color;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem();

  void Play();
  // Stops emitting; particles already alive live out their lifetime unless clear is set.
  void Stop(bool clear = false);
  void Clear();
  bool IsPlaying() const { return playing || (autoPlayPending && playOnAwake); }
  // Playing, or particles still alive.
  bool IsAlive() const { return IsPlaying() || !particles.empty(); }
  // Advances by dt seconds; the render system calls this once per frame.
  void Simulate(float dt);

  bool PlayOnAwake() const { return playOnAwake; }
  void PlayOnAwake(bool value) { playOnAwake = value; }
  bool Loop() const { return loop; }
  void Loop(bool value) { loop = value; }
  float Duration() const { return duration; }
  void Duration(float seconds) { duration = seconds; }
  float EmissionRate() const { return emissionRate; }
  void EmissionRate(float perSecond) { emissionRate = perSecond; }
  int Burst() const { return burst; }
  void Burst(int count) { burst = count; }
  float StartLifetime() const { return startLifetime; }
  void StartLifetime(float seconds) { startLifetime = seconds; }
  float StartSpeed() const { return startSpeed; }
  void StartSpeed(float metresPerSecond) { startSpeed = metresPerSecond; }
  float StartSize() const { return startSize; }
  void StartSize(float metres) { startSize = metres; }
  // Size at the end of a particle's life; negative keeps the start size.
  float EndSize() const { return endSize; }
  void EndSize(float metres) { endSize = metres; }
  const engine::Color& StartColor() const { return startColor; }
  void StartColor(const engine::Color& value) { startColor = value; }
  // Colour at the end of a particle's life (default: the start colour faded out).
  const engine::Color& EndColor() const { return endColor; }
  void EndColor(const engine::Color& value) {
    endColor = value;
    endColorSet = true;
  }
  // Half-angle in degrees of the emission cone around the object's up (+y) axis; 180 emits in
  // every direction.
  float SpreadAngle() const { return spreadAngle; }
  void SpreadAngle(float degrees) { spreadAngle = degrees; }
  // Radius of the sphere around the object's position particles start in.
  float ShapeRadius() const { return shapeRadius; }
  void ShapeRadius(float metres) { shapeRadius = metres; }
  // Multiple of 9.81 m/s² pulling particles down.
  float GravityModifier() const { return gravity; }
  void GravityModifier(float value) { gravity = value; }
  // The most particles alive at once; the storage is reserved up front.
  int MaxParticles() const { return maxParticles; }
  void MaxParticles(int value);
  // Additive particles brighten what is behind them (fire, sparks); others blend over it.
  bool Additive() const { return additive; }
  void Additive(bool value) { additive = value; }

  const std::vector<Particle>& Particles() const { return particles; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // Seconds into the current cycle.
  float Time() const { return time; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Emit(int count);
  float NextFloat();

  std::vector<Particle> particles;
  bool playing = false;
  bool autoPlayPending = false;
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;
  float emissionRate = 10;
  int burst = 0;
  float startLifetime = 1;
  float startSpeed = 5;
  float startSize = 0.5f;
  float endSize = -1;
  engine::Color startColor;
  engine::Color endColor{1, 1, 1, 0};
  bool endColorSet = false;
  float spreadAngle = 25;
  float shapeRadius = 0;
  float gravity = 0;
  int maxParticles = 200;
  bool additive = false;
  float time = 0;
  float emitCarry = 0;
  std::uint32_t rng;
};

}  // namespace engine

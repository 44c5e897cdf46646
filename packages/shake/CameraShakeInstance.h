#pragma once
// One running shake: its parameters, its fade and its noise. Created and owned by a
// CameraShaker; a pointer to it stays valid while the shaker lives and has not removed it.
#include <cstdint>

#include "engine/core/Math.h"

namespace packages::shake {

enum class ShakeType {
  // Fades in, then straight out again.
  OneShot,
  // Fades in and holds until stopped.
  Sustained,
};

struct ShakeParameters {
  ShakeType type = ShakeType::OneShot;
  // Scale of the whole motion: 1 moves up to ±0.5 m and ±0.5° per unit of influence.
  float strength = 1;
  // How fast the motion changes: noise cycles per second.
  float roughness = 10;
  // Seconds.
  float fadeIn = 0.1f;
  float fadeOut = 0.1f;
  // Per-axis weight of the position offset (camera-local axes) and of the rotation offset
  // (degrees about x, y, z).
  engine::Vec3 positionInfluence{1};
  engine::Vec3 rotationInfluence{1};
};

enum class ShakeState { FadingIn, Holding, FadingOut, Stopped };

class CameraShakeInstance {
 public:
  CameraShakeInstance(const ShakeParameters& parameters, std::uint32_t seed);

  const ShakeParameters& Parameters() const { return parameters; }
  ShakeState State() const { return state; }
  // Current strength fraction, 0..1.
  float Blend() const { return blend; }
  bool IsStopped() const { return state == ShakeState::Stopped; }
  bool RemoveWhenStopped() const { return removeWhenStopped; }

  // (Re)starts fading in from the current blend over `seconds`; 0 gives full strength at once.
  // A one-shot shake fades out again (over its fade-out time) once it is at full strength.
  void Start(float seconds);
  // Fades out from the current blend over `seconds` (0: at once). A shake stopped with
  // removeWhenStopped leaves its shaker once silent; otherwise it stays, silent, for a restart.
  void Stop(float seconds, bool removeWhenStopped);

  // Advances the fade and the noise; returns false once silent.
  bool Advance(float dt);
  engine::Vec3 PositionOffset() const;
  // Degrees about x, y, z.
  engine::Vec3 RotationOffset() const;

 private:
  ShakeParameters parameters;
  ShakeState state = ShakeState::FadingIn;
  float blend = 0;
  float fadeInTime = 0;
  float fadeOutTime = 0;
  bool removeWhenStopped = false;
  float tick = 0;
  float seed = 0;
  engine::Vec3 noise{0};
};

}  // namespace packages::shake

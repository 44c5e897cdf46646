/*
 * Turns time steps into a fading, noise-driven offset for position and rotation. Start and Stop
 * set the direction and length of the fade; Advance moves blend, switches the state and samples
 * the noise, which the two offset methods then scale. The offsets stay zero until the first
 * Advance and return to zero once the shake has stopped.
 */
#include "packages/shake/CameraShakeInstance.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace packages::shake {

CameraShakeInstance::CameraShakeInstance(const ShakeParameters& p, std::uint32_t seedValue)
    : parameters(p) {
  parameters.strength = std::max(0.0f, p.strength);
  parameters.roughness = std::max(0.0f, p.roughness);
  parameters.fadeIn = std::max(0.0f, p.fadeIn);
  parameters.fadeOut = std::max(0.0f, p.fadeOut);
  // Spread instances over the noise field so two shakes never move in step.
  seed = static_cast<float>(seedValue % 997u) * 13.37f;
  Start(parameters.fadeIn);
}

void CameraShakeInstance::Start(float seconds) {
  fadeInTime = std::max(0.0f, seconds);
  removeWhenStopped = false;
  state = ShakeState::FadingIn;
  if (fadeInTime == 0) blend = 1;
}

void CameraShakeInstance::Stop(float seconds, bool remove) {
  fadeOutTime = std::max(0.0f, seconds);
  removeWhenStopped = remove;
  // The removal flag is already stored, so a silent shake can still be marked for removal.
  if (state == ShakeState::Stopped) return;
  state = ShakeState::FadingOut;
  if (fadeOutTime == 0) blend = 0;
}

bool CameraShakeInstance::Advance(float dt) {
  dt = std::max(0.0f, dt);
  if (state == ShakeState::FadingIn) {
    // The rate is that of a full fade: restarted at blend 0.5 over 2 seconds, the shake is at full
    // strength after 1.
    blend = fadeInTime > 0 ? std::min(1.0f, blend + dt / fadeInTime) : 1.0f;
    if (blend >= 1) {
      if (parameters.type == ShakeType::OneShot) {
        // The fade-out branch below is an else, so this call still samples at full strength and
        // the fade begins with the next one.
        state = ShakeState::FadingOut;
        fadeOutTime = parameters.fadeOut;
      } else {
        state = ShakeState::Holding;
      }
    }
  } else if (state == ShakeState::FadingOut) {
    blend = fadeOutTime > 0 ? std::max(0.0f, blend - dt / fadeOutTime) : 0.0f;
  }
  if (state == ShakeState::FadingOut && blend <= 0) {
    blend = 0;
    state = ShakeState::Stopped;
  }
  if (state == ShakeState::Stopped) {
    noise = engine::Vec3(0);
    return false;
  }
  // With roughness 10, a step of 0.02 seconds moves 0.2 along the noise.
  tick += dt * parameters.roughness;
  // glm::perlin is about -1..1; halve it so strength 1 means ±0.5 per unit of influence.
  noise = 0.5f * engine::Vec3(glm::perlin(glm::vec2(tick, seed)),
                              glm::perlin(glm::vec2(seed + 31.7f, tick)),
                              glm::perlin(glm::vec2(tick + 17.3f, seed + 59.1f)));
  return true;
}

engine::Vec3 CameraShakeInstance::PositionOffset() const {
  return noise * (parameters.strength * blend) * parameters.positionInfluence;
}

engine::Vec3 CameraShakeInstance::RotationOffset() const {
  return noise * (parameters.strength * blend) * parameters.rotationInfluence;
}

}  // namespace packages::shake
